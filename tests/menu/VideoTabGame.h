#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/Settings.h"
#include "menu/TabsGame.h"
#include "menu/YoutubeTabUI.h"
#include "menu/lists/YoutubeVideoModel.h"
#include "support/LoopbackServer.h"
#include "video/YoutubeTabResults.h"

namespace Quenvar::Music {

/// The whole game with every server it talks to played by one loopback server: the catalogue host under
/// "/web", the video site's data interface under "/api", the site itself under "/site", the region
/// lookup under "/region", suggestions under "/suggest", and thumbnails under "/img".
class VideoTabGame : public TabsGame {
protected:
    static constexpr const char* Key = "test-key-0123456789-abcdefghijklmnopqrst";

    ~VideoTabGame() override {
        // The game goes before its servers, so nothing it sends meets a server that has stopped.
        driver.reset();
        for (auto& [name, value] : savedEnvironment) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        YoutubeTabResults::Cache() = {};
    }

    /// Points the game at the loopback server, with the region lookup answering Vietnam and a few
    /// thumbnails, then boots to the menu.
    void OpenWithServers(const Options& options = {}) {
        Environment("QUENVAR_WEB_APP_URL", server.Url("/web"));
        Environment("QUENVAR_VIDEO_API_URL", server.Url("/api"));
        Environment("QUENVAR_VIDEO_API_KEY", Key);
        Environment("QUENVAR_VIDEO_SITE_URL", server.Url("/site"));
        Environment("QUENVAR_REGION_URL", server.Url("/region"));
        Environment("QUENVAR_SUGGEST_URL", server.Url("/suggest"));
        server.Serve("/region/json", R"({"countryCode":"VN"})");
        auto pictures = Settings::FromEnvironment().AssetsDir() / "Resources/Sprites/Play";
        for (int i = 1; i <= 4; ++i) {
            std::ifstream file(pictures / fmt::format("bg_{}.png", i), std::ios::binary);
            server.Serve(fmt::format("/img/{}.png", i),
                         std::string(std::istreambuf_iterator<char>(file), {}));
        }
        YoutubeTabResults::Cache() = {};
        Open(options);
    }

    /// A song of the catalogue as the catalogue host lists it.
    struct Song {
        int id;
        std::string title;
        std::string artist;
        std::vector<std::string> genres;
        int plays = 0;
        int order = 0;
        int made = 0;
    };
    std::string Thumbnail(int id) const { return server.Url(fmt::format("/img/{}.png", id % 4 + 1)); }
    std::string CatalogueJson(const std::vector<Song>& songs) const {
        nlohmann::json list = nlohmann::json::array();
        for (const Song& song : songs)
            list.push_back({{"ID", song.id},
                            {"vId", fmt::format("vid{:04}", song.id)},
                            {"ti", song.title},
                            {"ar", song.artist},
                            {"du", 150000 + song.id * 7000},
                            {"th", Thumbnail(song.id)},
                            {"v", fmt::format("{}.{}K", song.plays / 10, song.id % 10)},
                            {"ge", song.genres},
                            {"pC", song.plays},
                            {"o", song.order},
                            {"mC", song.made},
                            {"s", true}});
        return list.dump();
    }
    /// A small catalogue: eight songs across the genres, with featured, new and hard songs configured.
    void ServeCatalogue() {
        server.Serve("/web/api/musics/metadata",
                     CatalogueJson({{1, "Ode to Joy", "Beethoven", {"pop/funk"}, 900, 1, 5},
                                    {2, "Canon in D", "Pachelbel", {"r&b/soul"}, 800, 2, 9},
                                    {3, "Greensleeves", "Traditional", {"country/rock"}, 700, 3, 1},
                                    {4, "Minuet in G", "Petzold", {"dance/house", "pop/funk"}, 600, 8, 2},
                                    {5, "Blue Danube", "Strauss", {"latin"}, 500, 7, 7},
                                    {6, "Morning Mood", "Grieg", {"hiphop/rap"}, 400, 6, 3},
                                    {7, "Spring", "Vivaldi", {"reggaeton"}, 300, 5, 8},
                                    {8, "Fur Elise", "Beethoven", {"pop/funk"}, 200, 4, 4}}));
        server.Serve(
            "/web/api/musics/configs",
            R"({"hotsong":["vid0008"],"youtube":["vid0007"],"news":["vid0002","vid0006"],"hard":["vid0006"]})");
    }

    /// A trending page of the data interface listing `ids`, with `next` as the next page's token.
    std::string TrendingPage(const std::vector<std::string>& ids, std::string next = {}) const {
        nlohmann::json items = nlohmann::json::array();
        for (std::size_t i = 0; i < ids.size(); ++i)
            items.push_back({{"id", ids[i]},
                             {"snippet",
                              {{"title", "Music video " + ids[i]},
                               {"channelTitle", "Channel " + ids[i]},
                               {"thumbnails", {{"medium", {{"url", Thumbnail(int(i))}}}}}}},
                             {"contentDetails", {{"duration", fmt::format("PT{}M{}S", 3 + i % 3, 10 + i)}}},
                             {"statistics", {{"viewCount", fmt::format("{}", 1234567 * (i + 1))}}}});
        nlohmann::json page = {{"items", items}};
        if (!next.empty()) page["nextPageToken"] = next;
        return page.dump();
    }

    YoutubeTabUI& Tab() { return *Menu().View()->Youtube(); }
    MusicEntry& ListOf(YoutubeTabEvent list) { return *Tab().List(list); }
    /// The titles that a list holds, in order.
    std::vector<std::string> Titles(YoutubeTabEvent list) {
        std::vector<std::string> titles;
        for (auto& model : ListOf(list).Adapter().Data())
            if (auto video = ModelAs<YoutubeVideoModel>(model)) titles.push_back(video->videoData.ti);
        return titles;
    }
    /// The row view of `index` in a list, scrolled into sight.
    Ref<SceneObject> RowOf(YoutubeTabEvent list, int index) {
        ListOf(list).Adapter().ForceScrollTo(index);
        Run("wait 0.1");
        auto* holder = ListOf(list).List() ? ListOf(list).List()->HolderAt(index) : nullptr;
        return holder ? holder->RootRef() : nullptr;
    }
    /// Opens the Video tab and waits until its catalogue list shows rows, or `seconds` pass.
    void OpenVideoTab() {
        Run("wait 0.6");
        Run("tap YoutubeButton");
        Run("wait 0.6");
    }
    bool Until(std::function<bool()> done, double seconds = 15) {
        for (int frame = 0; frame < int(seconds * 10); ++frame) {
            if (done()) return true;
            Run("wait 0.1");
        }
        return done();
    }

    LoopbackServer server;

private:
    void Environment(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        savedEnvironment.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnvironment;
};

}  // namespace Quenvar::Music
