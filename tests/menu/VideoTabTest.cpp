/*
 * Runs the game against a test server and a temporary storage folder and checks the Video tab from
 * the player's side: taps, swipes and typed text go in; list titles, shown panels, server requests
 * and saved files are read back. The usual order is server answers first, then the game, then the
 * tab, with Until wherever an answer has to arrive. Some state is static, among it the remembered
 * sub-tab and the result cache, and outlives a menu view or even the driver, so tests set or clear
 * it by hand where that matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/services/TimerHelper.h"
#include "core/widgets/LoadingUIMgr.h"
#include "data/records/SaveFile.h"
#include "data/records/UserYoutubeData.h"
#include "engine/ui/InputField.h"
#include "menu/VideoTabGame.h"
#include "video/TrendingPage.h"
#include "video/VideoPlayDialog.h"

namespace Quenvar::Music {
namespace {

using Data::StaticData;

class VideoTab : public VideoTabGame {
protected:
    /// Opens the Video tab and waits for its catalogue list.
    void OpenCatalogue() {
        // The catalogue arrives after the tab has opened, so the first title marks it as ready. On
        // a time-out ASSERT_TRUE returns from this helper alone; the calling test goes on with its
        // next line.
        OpenVideoTab();
        ASSERT_TRUE(Until([&] { return !Titles(YoutubeTabEvent::MySong).empty(); }));
    }
    // Gives the data behind a row instead of its drawn text. The index counts from 0 in the shown
    // order: 3 in the unfiltered catalogue list is Greensleeves.
    std::shared_ptr<YoutubeVideoModel> ModelAt(YoutubeTabEvent list, std::size_t index) {
        return ModelAs<YoutubeVideoModel>(ListOf(list).Models().at(index));
    }
    /// Ends an edit of the search field with `text`, as Enter does.
    void Search(const std::string& text) {
        Pause();
        Run("tap ButtonSearchYoutube");
        Run("type " + text);
        // Typing leaves the edit open. The lists answer when it ends, and the short wait lets them
        // rebuild before the caller reads their titles.
        Tab().Field()->DeactivateInputField();
        Run("wait 0.2");
    }
    /// Every file and folder under the storage folder.
    std::set<std::string> StorageEntries() const {
        // Paths are relative and sorted by the set, so two snapshots compare equal whatever order
        // the directory walk took. Only names count: a file rewritten in place changes nothing
        // here.
        std::set<std::string> entries;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(storage.Path()))
            entries.insert(std::filesystem::relative(entry.path(), storage.Path()).string());
        return entries;
    }
};

TEST_F(VideoTab, TheCatalogueShowsRankedWithBadgesAndFiltersByGenreHotChipAndSearch) {
    ServeCatalogue();
    OpenWithServers();
    OpenCatalogue();

    // Featured Spring first, then by plays, by catalogue order and by levels made.
    EXPECT_EQ(Titles(YoutubeTabEvent::MySong),
              (std::vector<std::string>{"Spring", "Ode to Joy", "Canon in D", "Greensleeves", "Minuet in G",
                                        "Blue Danube", "Fur Elise", "Morning Mood"}));
    // Rows count from 0 in the order just checked: 2 is Canon in D, 7 is Morning Mood. One row can
    // carry the hot and new badges together, while the hard-new badge stands in place of the plain
    // new one.
    auto canon = RowOf(YoutubeTabEvent::MySong, 2);
    EXPECT_TRUE(Part(canon, "HotButton"));
    EXPECT_TRUE(Part(canon, "NewButton"));
    EXPECT_EQ(TextOf(Part(canon, "TimeText")), "02:44");
    EXPECT_EQ(TextOf(Part(canon, "ViewCountText")), "80.2K views");
    auto morning = RowOf(YoutubeTabEvent::MySong, 7);
    EXPECT_TRUE(Part(morning, "HardNewButton"));
    EXPECT_FALSE(Part(morning, "NewButton"));
    EXPECT_FALSE(Part(morning, "HotButton"));

    Pause();
    // A genre chip narrows the list without reordering it: the three songs left keep the order
    // they had among the eight. The chip's own image marks it as chosen and goes out on
    // YoutubeAll.
    Run("tap YoutubePopFunk");
    EXPECT_EQ(Titles(YoutubeTabEvent::MySong),
              (std::vector<std::string>{"Ode to Joy", "Minuet in G", "Fur Elise"}));
    EXPECT_TRUE(Shows("YoutubePopFunk/ImageYoutubePopFunk"));
    EXPECT_FALSE(Shows("YoutubeAll/ImageYoutubeAll"));

    Pause();
    // The hot list has a ranking of its own: Spring, first above because it is featured, comes
    // last here.
    Run("tap HostSongTabButton");
    Run("wait 0.6");
    // The hot list: by plays, the configured Fur Elise after the first five.
    EXPECT_EQ(Titles(YoutubeTabEvent::HotSong),
              (std::vector<std::string>{"Ode to Joy", "Canon in D", "Greensleeves", "Minuet in G",
                                        "Blue Danube", "Fur Elise", "Morning Mood", "Spring"}));
    EXPECT_FALSE(Shows("YoutubeLatin")) << "the genre chips belong to the catalogue list";
    Pause();
    Run("tap HotOld");
    EXPECT_EQ(Titles(YoutubeTabEvent::HotSong).front(), "Ode to Joy");
    EXPECT_EQ(Titles(YoutubeTabEvent::HotSong).back(), "Minuet in G");

    // None of the listed titles holds this word, so the search must look beyond the title.
    Search("beethoven");
    EXPECT_EQ(Titles(YoutubeTabEvent::HotSong), (std::vector<std::string>{"Ode to Joy", "Fur Elise"}));
    Search("x");
    EXPECT_TRUE(Titles(YoutubeTabEvent::HotSong).empty());
    EXPECT_EQ(Text("HotSongScrollView/CommonPanel/NoticeText"), Shown("youtube_search_not_found"));
    Pause();
    // Clearing the field restores all eight rows and takes the notice down without another edit.
    Run("tap SearchField/ClearBtn");
    EXPECT_EQ(Titles(YoutubeTabEvent::HotSong).size(), 8u);
    EXPECT_FALSE(Shows("HotSongScrollView/CommonPanel"));
}

TEST_F(VideoTab, ACatalogueRowOfTheWrongShapeLeavesTheOthersListed) {
    ServeCatalogue();
    // Served after ServeCatalogue, so that these rows take the place of its metadata answer.
    auto rows = nlohmann::json::parse(CatalogueJson({{1, "Ode to Joy", "Beethoven", {"pop/funk"}, 900},
                                                     {2, "Canon in D", "Pachelbel", {"r&b/soul"}, 800}}));
    // The ID is a text where a number belongs. The three pairs form one JSON object, appended as
    // the third element; reading must fail for that element alone, leaving two songs and no
    // message.
    rows.push_back({{"ID", "three"}, {"vId", "vid0003"}, {"ti", "Greensleeves"}});
    server.Serve("/web/api/musics/metadata", rows.dump());
    OpenWithServers();
    OpenCatalogue();
    EXPECT_EQ(Titles(YoutubeTabEvent::MySong), (std::vector<std::string>{"Ode to Joy", "Canon in D"}));
    EXPECT_FALSE(Shows("MySongScrollView/MessagePanel"));
}

TEST_F(VideoTab, SwipingToTheTabBuildsItsListAsTappingItDoes) {
    ServeCatalogue();
    OpenWithServers();
    for (int page = 0; page < 2; ++page) {
        // A leftward swipe, from x 600 to x 100 at the same height. Two of them lead from the page
        // the menu opens on to the Video tab.
        Swipe(600, 700, 100, 700);
        Run("wait 1");
    }
    EXPECT_EQ(MainMenuSys::currentTab, MainMenuTab::YoutubeTab);
    ASSERT_TRUE(Until([&] { return Titles(YoutubeTabEvent::MySong).size() == 8; }));
    EXPECT_TRUE(Shows("MySongScrollView"));
}

TEST_F(VideoTab, TheTabReopensTheSubTabLastChosenButNeverTheSitesOwn) {
    ServeCatalogue();
    OpenWithServers();
    OpenCatalogue();
    Pause();
    Run("tap HostSongTabButton");
    Run("wait 0.3");
    // The menu gets a new view here. The chosen sub-tab survives because MainMenuSys keeps it in a
    // static, outside the view.
    Reenter();
    EXPECT_EQ(Tab().CurrentTab(), YoutubeTabEvent::HotSong);
    EXPECT_TRUE(Shows("HotSongScrollView"));
    EXPECT_EQ(Titles(YoutubeTabEvent::HotSong).size(), 8u);
    EXPECT_TRUE(Shows("HostSongTabButton/Image"));

    // Puts the site's own list into the static by hand. The new view must not restore it but fall
    // back to MySong, with the button images following.
    MainMenuSys::currentYoutubeTab = YoutubeTabEvent::Youtube;
    Reenter();
    EXPECT_EQ(Tab().CurrentTab(), YoutubeTabEvent::MySong);
    EXPECT_TRUE(Shows("YoutubeTabButton/Image"));
    EXPECT_FALSE(Shows("HostSongTabButton/Image"));
    // The sub-tab buttons that lead elsewhere stand back.
    auto trending = driver->Find("YoutubeBtn");
    ASSERT_TRUE(trending);
    EXPECT_FLOAT_EQ(trending->LocalScale().x, YoutubeTabUI::UnselectedScale);
}

TEST_F(VideoTab, SongsSavedInTheOlderLayoutAreBroughtUpToDateAndTheMadeOnesJoinMyList) {
    ServeCatalogue();
    // The file is written before the game starts, so it is what the start loads from the storage
    // folder.
    OpenWithServers({.prepare = [](const std::filesystem::path& storage) {
        Data::UserYoutubeData videos;
        Data::YoutubeSongData old;
        old.ID = 77;
        old.Title = "Old Song";
        old.Artist = "Old Band";
        old.VideoID = "old-video";
        old.Duration = 90000;
        // Copied from the first song, so artist, video and length are the same; ID, title and
        // bServer differ, and this one must stay out of My list. Inside the lambda the name hides
        // the fixture's test server.
        Data::YoutubeSongData server = old;
        server.ID = 78;
        server.Title = "Server Song";
        server.bServer = true;
        videos.songList.songList = {old, server};
        ASSERT_TRUE(Data::SaveFile::Write(storage / "youtubeData.dat", "QMVD", videos));
    }});
    OpenCatalogue();
    Pause();
    Run("tap MyListTabButton");
    Run("wait 0.3");
    EXPECT_EQ(Titles(YoutubeTabEvent::MyList), std::vector<std::string>{"Old Song"});
    // The older fields come back under the newer names: VideoID as vId, Artist as ar. isMake is
    // set for the song that was saved without bServer.
    auto model = ModelAt(YoutubeTabEvent::MyList, 0);
    EXPECT_EQ(model->videoData.vId, "old-video");
    EXPECT_EQ(model->videoData.ar, "Old Band");
    EXPECT_TRUE(model->videoData.isMake);
    // The saved song list follows the catalogue from then on.
    EXPECT_EQ(StaticData::Current().userYoutubeData->songList.songList.size(), 8u);
}

TEST_F(VideoTab, OldSoundsOfMadeSongsGoButTheMostPlayedOnesAndAnythingOutsideTheStorageFolderStay) {
    Open();
    // Makes MyYoutube/<name>/<name>.mp3 under the storage folder. An old one has its write time
    // set back by 48 hours; any other keeps the present time.
    auto sound = [&](const std::string& name, bool old) {
        auto path = storage.Path() / "MyYoutube" / name / (name + ".mp3");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "mp3";
        if (old) std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - 48h);
        return path;
    };
    TempDir elsewhere;
    auto outside = elsewhere.Path() / "x.mp3";
    std::ofstream(outside) << "mp3";
    std::filesystem::last_write_time(outside, std::filesystem::file_time_type::clock::now() - 48h);
    // The path comes by value, so replace_extension changes a copy: the song gets the .json path
    // as LevelPath while the caller's variable still names the .mp3. No .json file is written, so
    // the sound has to be found from that path alone.
    auto song = [](int id, std::int64_t plays, std::filesystem::path sound) {
        Data::YoutubeSongData made;
        made.ID = id;
        made.pD = plays;
        made.LevelPath = sound.replace_extension(".json").string();
        return made;
    };
    auto top = sound("top", true), stale = sound("stale", true), fresh = sound("fresh", false);
    // One case per song: stale is old with 5 plays and goes; top is just as old but has the most
    // plays, 9; fresh has 1 play but is new; outside is old and unplayed, yet lies beyond the
    // storage folder.
    StaticData::Current().userYoutubeData->myList.myListSongYoutube = {
        song(1, 5, stale), song(2, 9, top), song(3, 1, fresh), song(4, 0, outside)};

    Menu().DeleteFileYoutube();
    EXPECT_TRUE(std::filesystem::exists(top));
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(fresh));
    EXPECT_TRUE(std::filesystem::exists(outside));
    // The song with 5 plays still stands before the one with 9, so picking the most played must
    // not sort the saved list itself.
    EXPECT_EQ(StaticData::Current().userYoutubeData->myList.myListSongYoutube[0].ID, 1)
        << "the list keeps its order";
}

TEST_F(VideoTab, AFavouriteSongIsInMyListAfterARestart) {
    ServeCatalogue();
    OpenWithServers();
    OpenCatalogue();
    auto row = RowOf(YoutubeTabEvent::MySong, 1);
    ASSERT_TRUE(row);
    TapOn(Part(row, "FavouriteButton"));
    EXPECT_TRUE(Part(row, "Icon_on"));

    Pause();
    Run("tap MyListTabButton");
    Run("wait 0.3");
    EXPECT_EQ(Titles(YoutubeTabEvent::MyList), std::vector<std::string>{"Ode to Joy"});

    // A new run of the game reads the video songs back from the storage folder.
    driver.reset();
    // Resetting the driver ends the run but not the process, and this static would still hold the
    // first run's results.
    YoutubeTabResults::Cache() = {};
    Open();
    OpenVideoTab();
    Pause();
    Run("tap MyListTabButton");
    Run("wait 0.3");
    EXPECT_EQ(Titles(YoutubeTabEvent::MyList), std::vector<std::string>{"Ode to Joy"});
    EXPECT_TRUE(Part(RowOf(YoutubeTabEvent::MyList, 0), "Icon_on"));
    Pause();
    // This chip keeps only songs whose level was made. The favourite is not one of them, so the
    // empty state shows.
    Run("tap MyListMake");
    EXPECT_TRUE(Titles(YoutubeTabEvent::MyList).empty());
    EXPECT_TRUE(Shows("MyListScrollView/EmptyObject"));

    // The catalogue marks it as the player's favourite too; a second tap takes it out of the list.
    Pause();
    Run("tap YoutubeTabButton");
    ASSERT_TRUE(Until([&] { return !Titles(YoutubeTabEvent::MySong).empty(); }));
    auto again = RowOf(YoutubeTabEvent::MySong, 1);
    EXPECT_TRUE(Part(again, "Icon_on"));
    TapOn(Part(again, "FavouriteButton"));
    EXPECT_TRUE(Part(again, "Icon_off"));
    auto saved = Data::UserYoutubeData::LoadUserYoutubeData();
    ASSERT_TRUE(saved);
    // Taking the favourite away clears the flag but keeps the record: one entry stays saved, with
    // isFavorite false.
    ASSERT_EQ(saved->myList.myListSongYoutube.size(), 1u);
    EXPECT_FALSE(saved->myList.myListSongYoutube[0].isFavorite);
}

TEST_F(VideoTab, ARowsOptionsOpenThePopupWithPlayAndMakeForASongWithoutALevel) {
    ServeCatalogue();
    server.Serve("/api/youtube/v3/videos", TrendingPage({"a1", "a2", "a3"}));
    OpenWithServers();
    OpenCatalogue();
    Pause();
    Run("tap YoutubeBtn");
    ASSERT_TRUE(Until([&] { return Titles(YoutubeTabEvent::Youtube).size() == 3; }));
    Pause();
    auto row = RowOf(YoutubeTabEvent::Youtube, 0);
    ASSERT_TRUE(row);
    TapOn(Part(row, "AdditionalButton"));
    Run("wait 0.5");
    // For a song without a level the popup offers OptionalMakeLevel in place of AdditionalGrid. A
    // tap on the popup's Panel closes it again.
    EXPECT_TRUE(Shows("OptionPannel/OptionalMakeLevel/PlayVideo"));
    EXPECT_FALSE(Shows("OptionPannel/AdditionalGrid"));
    Run("tap OptionPannel/Panel");
    EXPECT_FALSE(Shows("OptionPannel/OptionalMakeLevel"));
}

TEST_F(VideoTab, NoControlOfAVideoRowSendsARequestOrWritesAFile) {
    ServeCatalogue();
    server.Serve("/api/youtube/v3/videos", TrendingPage({"a1", "a2", "a3"}));
    OpenWithServers();
    OpenCatalogue();
    // A favourite, so that the player's own list has a row too.
    Pause();
    // This has to come before the snapshot: it also creates the save file, so later favourite taps
    // rewrite that file and add no new name.
    TapOn(Part(RowOf(YoutubeTabEvent::MySong, 0), "FavouriteButton"));
    Pause();
    std::set<std::string> entries = StorageEntries();

    const std::pair<const char*, YoutubeTabEvent> subTabs[] = {
        {"YoutubeTabButton", YoutubeTabEvent::MySong},
        {"HostSongTabButton", YoutubeTabEvent::HotSong},
        {"MyListTabButton", YoutubeTabEvent::MyList},
        {"YoutubeBtn", YoutubeTabEvent::Youtube}};
    for (auto [button, list] : subTabs) {
        SCOPED_TRACE(button);
        Pause();
        Run(std::string("tap ") + button);
        ASSERT_TRUE(Until([&] { return !Titles(list).empty(); }));
        Run("wait 1");
        // Counted once the list has filled and the wait is over, so that requests made by opening
        // the sub-tab lie before this mark and those caused by the taps after it.
        std::size_t asked = server.Requests().size();
        auto row = RowOf(list, 0);
        ASSERT_TRUE(row);
        int tapped = 0;
        // A song without a level asks whether to watch it or make its level: both answers are tried.
        for (const char* answer : {"ConfirmDialog/NoButton", "ConfirmDialog/YesButton"}) {
            TapOn(Part(row, "WatchButton"));
            Pause();
            ++tapped;
            // Without a dialog there is no second answer to try, so one tap on the button is
            // enough. Only rows of the trending list may raise the dialog.
            if (!Shows("ConfirmDialog")) break;
            EXPECT_EQ(list, YoutubeTabEvent::Youtube);
            Run(std::string("tap ") + answer);
            Pause();
        }
        // Its options offer the same two.
        if (Part(row, "AdditionalButton")) {
            for (const char* option :
                 {"OptionPannel/OptionalMakeLevel/PlayVideo", "OptionPannel/OptionalMakeLevel/MakeLevel"}) {
                TapOn(Part(row, "AdditionalButton"));
                Pause();
                Run(std::string("tap ") + option);
                Pause();
                ++tapped;
            }
        }
        // The favourite, on and off again.
        if (Part(row, "FavouriteButton")) {
            // Two taps leave the favourite as it was. The first row of MySong is the favourite
            // made above; a single tap would remove it, and My list would have no row when its
            // turn comes.
            for (int time = 0; time < 2; ++time) {
                TapOn(Part(row, "FavouriteButton"));
                Pause();
                ++tapped;
            }
        }
        // A trending row gives 2 watch taps, one for each answer, and 2 options, with no favourite
        // button: 4. The others give 1 watch tap and 2 favourite taps: at least 3.
        EXPECT_GE(tapped, list == YoutubeTabEvent::Youtube ? 4 : 3);
        Run("wait 2");
        EXPECT_EQ(Screen(), ESubSys::MAINMENU_SYS);
        EXPECT_FALSE(VideoPlayDialog::GetInstance().Active());
        EXPECT_FALSE(QGameCore::GetLoadingUIMgr().GetLoadingActive());
        // Only what the lists themselves ask for: thumbnails, and the catalogue.
        auto requests = server.Requests();
        // Targets are matched by their beginning, since a file name or a query can follow the
        // path.
        for (std::size_t i = asked; i < requests.size(); ++i)
            EXPECT_TRUE(requests[i].target.starts_with("/img/") ||
                        requests[i].target.starts_with("/web/api/musics/metadata") ||
                        requests[i].target.starts_with("/web/api/musics/configs"))
                << requests[i].method << " " << requests[i].target;
    }
    EXPECT_EQ(StorageEntries(), entries);
    EXPECT_FALSE(std::filesystem::exists(storage.Path() / "MyYoutube"));
}

TEST_F(VideoTab, TrendingPagesOnAndFallsBackToThePageReaderWhenTheDataInterfaceRefuses) {
    ServeCatalogue();
    std::vector<std::string> first;
    for (int i = 1; i <= 15; ++i) first.push_back(fmt::format("a{}", i));
    // P2 is the token that the request for the following page has to carry.
    server.Serve("/api/youtube/v3/videos", TrendingPage(first, "P2"));
    OpenWithServers();
    OpenCatalogue();
    Pause();
    Run("tap YoutubeBtn");
    ASSERT_TRUE(Until([&] { return Titles(YoutubeTabEvent::Youtube).size() == 15; }));
    EXPECT_EQ(StaticData::Current().regionCode, "VN");
    auto row = RowOf(YoutubeTabEvent::Youtube, 0);
    EXPECT_EQ(TextOf(Part(row, "MusicNameText")), "Music video a1");
    EXPECT_FALSE(Part(row, "FavouriteButton")) << "the site's results are not the player's to favour";

    // This page has no token, so it is the last: 15 + 2 = 17 rows. It is put up before onLoadMore,
    // which sends the request.
    server.Serve("/api/youtube/v3/videos", TrendingPage({"a16", "a17"}));
    ListOf(YoutubeTabEvent::Youtube).List()->onLoadMore.Invoke();
    ASSERT_TRUE(Until([&] { return Titles(YoutubeTabEvent::Youtube).size() == 17; }));
    EXPECT_EQ(Titles(YoutubeTabEvent::Youtube).back(), "Music video a17");
    EXPECT_NE(server.Asked().back().find("pageToken=P2"), std::string::npos);
    // That was the last page: pulling again asks nothing.
    std::size_t asked = server.Hits();
    ListOf(YoutubeTabEvent::Youtube).List()->onLoadMore.Invoke();
    Run("wait 1");
    EXPECT_EQ(Titles(YoutubeTabEvent::Youtube).size(), 17u);
    EXPECT_EQ(server.Hits(), asked);

    // A later run, whose first page the data interface refuses: the page reader lists the site's own page.
    driver.reset();
    YoutubeTabResults::Cache() = {};
    // This refusal is what hands over to the page reader. The reader takes the site's trending
    // page first and then asks for the next one with a POST to browse, so both need an answer.
    server.Set("/api/youtube/v3/videos", {403, R"({"error": {"code": 403}})"});
    server.Serve("/site/feed/trending", TrendingPageFixture);
    server.Serve("/site/youtubei/v1/browse", TrendingNextPageFixture);
    Open();
    OpenVideoTab();
    Pause();
    Run("tap YoutubeBtn");
    // The first page, then the next one as the short list reaches its end.
    ASSERT_TRUE(Until([&] { return Titles(YoutubeTabEvent::Youtube).size() == 3; }));
    EXPECT_EQ(Titles(YoutubeTabEvent::Youtube),
              (std::vector<std::string>{"Song One", "Song Two", "Song Three"}));
    // The titles alone do not tell how they were fetched; the POST among the requests shows that
    // the next page was asked for.
    bool browsed = false;
    for (const Seen& seen : server.Requests())
        browsed = browsed || (seen.method == "POST" && seen.target.find("/site/youtubei/v1/browse") == 0);
    EXPECT_TRUE(browsed);
}

TEST_F(VideoTab, TrendingThatCannotBeFetchedSaysSoEvenFromTheCacheAndAPullTriesAgain) {
    ServeCatalogue();
    // The data interface refuses, and the page reader finds no page.
    server.Set("/api/youtube/v3/videos", {403, R"({"error": {"code": 403}})"});
    // Without this second failure the page reader would fill the list and no notice would show.
    server.Set("/site/feed/trending", {404, "gone"});
    OpenWithServers();
    OpenCatalogue();
    Pause();
    Run("tap YoutubeBtn");
    ASSERT_TRUE(Until([&] { return Shows("YoutubeScrollView/MessagePanel"); }));
    EXPECT_EQ(Text("YoutubeScrollView/MessagePanel/NoticeText"), "Check your connection");
    EXPECT_FALSE(Shows("YoutubeScrollView/CommonPanel"));

    // Opened again within five minutes, the failure still shows, not an empty list.
    Reenter();
    // After Reenter the tab stands on the catalogue, because the site's own list is not restored,
    // so trending has to be chosen again.
    Pause();
    Run("tap YoutubeBtn");
    Run("wait 0.5");
    EXPECT_TRUE(Shows("YoutubeScrollView/MessagePanel"));
    EXPECT_FALSE(Shows("YoutubeScrollView/CommonPanel"));

    // A pull at the top asks again, and what comes replaces the notice.
    server.Serve("/api/youtube/v3/videos", TrendingPage({"a1", "a2", "a3"}));
    // A refresh must ask the server even though the cached failure is still within its five
    // minutes.
    ListOf(YoutubeTabEvent::Youtube).List()->onRefresh.Invoke();
    ASSERT_TRUE(Until([&] { return Titles(YoutubeTabEvent::Youtube).size() == 3; }));
    EXPECT_FALSE(Shows("YoutubeScrollView/MessagePanel"));
}

TEST_F(VideoTab, ASearchOnTheTrendingListLeavesItAsItWas) {
    ServeCatalogue();
    server.Serve("/api/youtube/v3/videos", TrendingPage({"a1", "a2", "a3"}));
    OpenWithServers();
    OpenCatalogue();
    Pause();
    Run("tap YoutubeBtn");
    ASSERT_TRUE(Until([&] { return Titles(YoutubeTabEvent::Youtube).size() == 3; }));
    // The same count at the end shows that neither the search nor the clearing asked the server.
    // Ending an edit does not search the site here; picking a suggestion equal to the field's text
    // does, as a later test shows.
    std::size_t asked = server.Hits();
    Search("waltz");
    Run("wait 1");
    EXPECT_FALSE(Shows("YoutubeScrollView/CommonPanel"));
    EXPECT_EQ(Titles(YoutubeTabEvent::Youtube).size(), 3u);
    EXPECT_TRUE(Shows("YoutubeScrollView"));
    Pause();
    Run("tap ClearBtn");
    Run("wait 0.5");
    EXPECT_FALSE(Shows("YoutubeScrollView/CommonPanel"));
    EXPECT_EQ(Titles(YoutubeTabEvent::Youtube).size(), 3u);
    EXPECT_EQ(server.Hits(), asked);
}

TEST_F(VideoTab, WithoutAnAddressNothingIsSentAndTheListsSayCheckYourConnection) {
    // Unlike OpenWithServers, this start has no server address, which the zero hits further down
    // rest on.
    Open();
    OpenVideoTab();
    EXPECT_EQ(Text("MySongScrollView/CommonPanel/NoticeText"), Shown("loading_load_configs"));
    ASSERT_TRUE(Until([&] { return Shows("MySongScrollView/MessagePanel"); }, 12));
    EXPECT_EQ(Text("MySongScrollView/MessagePanel/NoticeText"), "Check your connection");
    EXPECT_FALSE(Shows("MySongScrollView/CommonPanel"));
    // The wait goes round again while the list shows, its message staying up.
    int timer = Tab().Wait().timerSong;
    // The timer is still live although the message is up: the wait has not given up, so a
    // catalogue that comes later can still fill the list.
    EXPECT_TRUE(TimerHelper::IsLive(timer));
    Run("wait 3");
    EXPECT_TRUE(Shows("MySongScrollView/MessagePanel"));
    EXPECT_EQ(server.Hits(), 0u);

    // The hot list has a wait and a message panel of its own and goes through the same steps.
    Pause();
    Run("tap HostSongTabButton");
    ASSERT_TRUE(Until([&] { return Shows("HotSongScrollView/MessagePanel"); }, 12));
    EXPECT_EQ(Text("HotSongScrollView/MessagePanel/NoticeText"), "Check your connection");
}

TEST_F(VideoTab, TheCatalogueIsFetchedMidWaitAndAWaitEndsWithItsView) {
    // The catalogue host answers only later in the wait: the first fetch fails.
    OpenWithServers();
    OpenVideoTab();
    EXPECT_TRUE(Shows("MySongScrollView/CommonPanel/CircleSprite"));
    // The catalogue is put up only after early requests have gone out in vain. Served sooner, the
    // first fetch would find it and the later cycle would go untested.
    ASSERT_TRUE(Until([&] { return server.Hits() >= 2; }, 6));
    ServeCatalogue();
    // The next cycle's fetch finds it, and its build at 3 shows it.
    ASSERT_TRUE(Until([&] { return Titles(YoutubeTabEvent::MySong).size() == 8; }, 20));
    EXPECT_FALSE(Shows("MySongScrollView/MessagePanel"));
    // A filled list ends its wait; without that the timer would keep going round for nothing.
    EXPECT_FALSE(TimerHelper::IsLive(Tab().Wait().timerSong));

    // A wait still running when the menu's view goes ends with it.
    QGameCore::GetInstance().YoutubeSongsCore().clear();
    Pause();
    Run("tap HostSongTabButton");
    int timer = Tab().Wait().timerHotSong;
    ASSERT_TRUE(TimerHelper::IsLive(timer));
    // The timer's number was copied beforehand, because Tab() gives the new view from here on.
    Reenter();
    EXPECT_FALSE(TimerHelper::IsLive(timer));
}

TEST_F(VideoTab, LeavingTheMenuWithRequestsInFlightDropsTheirViewsButKeepsTheCatalogue) {
    ServeCatalogue();
    // Held answers stay back until Release, so both requests are still open when the view goes. A
    // single song in place of the usual eight makes the held answer easy to tell.
    server.Set("/web/api/musics/metadata",
               {.body = CatalogueJson({{1, "Held Song", "Band", {"latin"}, 10}}), .hold = true});
    server.Set("/api/youtube/v3/videos", {.body = TrendingPage({"held"}), .hold = true});
    StaticData::Current().regionCode = "";
    OpenWithServers();
    OpenVideoTab();
    // Waits for the request to reach the server, not for its answer. Leaving any earlier would
    // test a view with nothing in flight.
    ASSERT_TRUE(Until([&] {
        for (const std::string& target : server.Asked())
            if (target.find("/web/api/musics/metadata") == 0) return true;
        return false;
    }));
    Pause();
    Run("tap YoutubeBtn");
    ASSERT_TRUE(Until([&] {
        for (const std::string& target : server.Asked())
            if (target.find("/api/youtube/v3/videos") == 0) return true;
        return false;
    }));

    // The menu's view goes while both wait; their answers come to a new one.
    MainMenuSys::currentYoutubeTab = YoutubeTabEvent::MySong;
    Reenter();
    server.Release();
    Run("wait 1");
    // The catalogue is kept in the game core, which outlives the view, so its late answer is
    // stored and serves the new view. A trending page belongs to the view that asked for it.
    EXPECT_EQ(QGameCore::GetInstance().YoutubeSongsCore().size(), 1u);
    EXPECT_TRUE(Titles(YoutubeTabEvent::Youtube).empty()) << "the old view's trending page is dropped";
    Pause();
    Run("tap YoutubeTabButton");
    ASSERT_TRUE(
        Until([&] { return Titles(YoutubeTabEvent::MySong) == std::vector<std::string>{"Held Song"}; }));
}

TEST_F(VideoTab, SuggestionsFillTheKeysForTheFieldsTextAndAPickSearchesOrTakesItsPlace) {
    ServeCatalogue();
    // The JSON comes wrapped in a script call. Its second element lists the suggestions, each with
    // its text first; two of them fill Key0 and Key1 and leave Key2 hidden.
    server.Serve("/suggest/complete/search",
                 R"(window.google.ac.h(["ode",[["ode to joy",0],["ode to joy piano",0]],{"k":1}]))");
    // The search result carries an id and no title; the videos answer below describes the same id,
    // s1.
    server.Serve("/api/youtube/v3/search/", R"({"items": [{"id": {"videoId": "s1"}}]})");
    server.Serve("/api/youtube/v3/videos", TrendingPage({"s1"}));
    OpenWithServers();
    OpenCatalogue();
    Run("tap ButtonSearchYoutube");
    Run("type ode");
    // The text passed must equal what the field holds, because an answer for another text is
    // dropped; hence the typing first.
    Tab().GetPresentQuery("ode");
    ASSERT_TRUE(Until([&] { return Shows("PresentKeys/Key1"); }, 5));
    EXPECT_EQ(Text("PresentKeys/Key0/Text"), "ode to joy");
    EXPECT_FALSE(Shows("PresentKeys/Key2"));

    // A pick that differs from the field only puts itself there.
    Tab().PickPresentKey("ode to joy");
    // The field held "ode", so the pick only replaced it and hid the keys. Now field and key are
    // equal, and the same call goes on to search.
    EXPECT_EQ(Tab().SearchText(), "ode to joy");
    EXPECT_FALSE(Shows("PresentKeys/Key0"));
    // Picking what the field holds searches the site.
    Tab().PickPresentKey("ode to joy");
    ASSERT_TRUE(Until([&] { return Titles(YoutubeTabEvent::Youtube).size() == 1; }, 5));
    bool searched = false;
    // The spaces of the picked text must go out as %20. Only the beginning is compared, so further
    // parameters may follow.
    for (const std::string& target : server.Asked())
        searched = searched ||
                   target.find("/api/youtube/v3/search/?regionCode=US&order=viewCount&q=ode%20to%20joy") == 0;
    EXPECT_TRUE(searched);

    // An answer for a text the field no longer holds is dropped.
    Tab().DisableAllPresentKeys();
    // The keys were hidden first, so Key0 could only reappear through this request. Its answer
    // holds suggestions, but the field says "ode to joy", not "odd".
    Tab().GetPresentQuery("odd");
    Run("wait 1");
    EXPECT_FALSE(Shows("PresentKeys/Key0"));
}

TEST_F(VideoTab, TheMenuEditsAndDeletesVideoSongsAndCountsLevelsOnTheCatalogueHost) {
    ServeCatalogue();
    server.Serve("/web/api/musics/vid0003/make_realtime", "ok");
    server.Serve("/web/api/musics/vid0003/play_realtime", "ok");
    OpenWithServers();
    OpenCatalogue();
    auto model = ModelAt(YoutubeTabEvent::MySong, 3);
    ASSERT_EQ(model->videoData.ti, "Greensleeves");
    auto folder = storage.Path() / "MyYoutube" / model->videoData.vId;
    // Made by hand, so that the deletion further down has a folder to remove.
    std::filesystem::create_directories(folder);

    // An edit of a song not yet listed adds it; an edit of one listed is saved too.
    Menu().ChangeVideoInfo(model, true, "", "", {});
    // Becomes true only if the callback gets loop as false together with the new title. It is read
    // straight after the call, so ChangeVideoInfo has to call back before it returns.
    bool told = false;
    Menu().ChangeVideoInfo(
        model, false, "Green Sleeves", "",
        [&](bool loop, const std::string& title, auto&) { told = !loop && title == "Green Sleeves"; });
    EXPECT_TRUE(told);
    // Loaded from storage again, so this checks what was saved and not the model in memory. One
    // entry means that the second edit changed the record and added none.
    auto saved = Data::UserYoutubeData::LoadUserYoutubeData();
    ASSERT_TRUE(saved && saved->myList.myListSongYoutube.size() == 1);
    EXPECT_EQ(saved->myList.myListSongYoutube[0].ti, "Green Sleeves");
    EXPECT_FALSE(saved->myList.myListSongYoutube[0].Loop);

    // Deleting it takes its folder, its row, and says so.
    Menu().DeleteFromMySong(model);
    EXPECT_FALSE(std::filesystem::exists(folder));
    // The song leaves the shown catalogue list as well as My list: 8 - 1 = 7 rows.
    EXPECT_EQ(Titles(YoutubeTabEvent::MySong).size(), 7u);
    Run("wait 0.5");
    EXPECT_TRUE(Shows("CongratulationPopup")) << "the deletion's notice";
    EXPECT_TRUE(StaticData::Current().userYoutubeData->myList.myListSongYoutube.empty());

    Menu().View()->MakeYoutubeCount("vid0003");
    Menu().View()->PlayYoutubeCount("vid0003");
    ASSERT_TRUE(Until(
        [&] {
            // Each matching POST adds 1. The make and play counts share the path up to the video's
            // id, so both are found in either order, and a third would keep the wait from ending.
            int counted = 0;
            for (const Seen& seen : server.Requests())
                counted += seen.method == "POST" && seen.target.find("/web/api/musics/vid0003/") == 0;
            return counted == 2;
        },
        5));
}

}  // namespace
}  // namespace Quenvar::Music
