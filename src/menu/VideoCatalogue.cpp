/*
 * Hands out copies of the core's video catalogue and of the player's own list, each empty when its
 * source does not exist, and refills the core's copy from the content server. Fetch returns before
 * the answers come, so Songs gives the earlier list until then.
 */
#include "menu/VideoCatalogue.h"

#include "core/app/QGameCore.h"
#include "data/StaticData.h"
#include "data/server/ContentServer.h"
#include "engine/Log.h"

namespace Quenvar::Music::VideoCatalogue {

using Data::YoutubeSongData;

std::vector<YoutubeSongData> Songs() {
    return QGameCore::Exists() ? QGameCore::GetInstance().YoutubeSongsCore() : std::vector<YoutubeSongData>{};
}

std::vector<YoutubeSongData> MyList() {
    auto& videos = Data::StaticData::Current().userYoutubeData;
    return videos ? videos->myList.myListSongYoutube : std::vector<YoutubeSongData>{};
}

void Fetch() {
    ContentServer::GetCatalogue()
        .Then(Owner::Forever(),
              [](const std::vector<YoutubeSongData>& songs) {
                  // The core is looked up when the answer comes, not when it was asked for; with
                  // no core by then, the answer is dropped.
                  if (QGameCore::Exists()) QGameCore::GetInstance().YoutubeSongsCore() = songs;
              })
        .Catch(Owner::Forever(), [](const PromiseError& error) {
            // Only logged: the core keeps the list it had.
            Log::Info("the video song catalogue did not come: {}", error.message);
        });
    ContentServer::GetCatalogueConfig()
        .Then(Owner::Forever(),
              [](const Data::YoutubeServerSelected& config) {
                  if (QGameCore::Exists()) QGameCore::GetInstance().YoutubeSelectedClient() = config;
              })
        .Catch(Owner::Forever(), [](const PromiseError& error) {
            Log::Info("the video song catalogue's configuration did not come: {}", error.message);
        });
}

}  // namespace Quenvar::Music::VideoCatalogue
