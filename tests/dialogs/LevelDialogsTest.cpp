/*
 * Checks the dialogs around making and keeping levels: the progress view, the list of device songs
 * to upload, and the option popup of the library and video tabs. The progress tests let time pass
 * and send updates, to see which state of the view wins. The upload tests feed song messages in
 * JSON, closed by "null", and read the order back from the list's models. The option tests open
 * the popup for a song built on the spot and record in `Asked` what the tab is called for.
 */
#include <limits>

#include "DialogFixture.h"
#include "data/StaticData.h"
#include "dialogs/CongratulationDialog.h"
#include "dialogs/OptionDialog.h"
#include "dialogs/ProgressDialog.h"
#include "dialogs/UploadDialog.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/list/ListComponents.h"
#include "menu/ILibraryTabUICallback.h"
#include "menu/IYoutubeTabUICallback.h"
#include "menu/MenuComponents.h"
#include "menu/lists/LibrarySongModel.h"
#include "menu/lists/MusicEntry.h"
#include "menu/lists/UploadSongModel.h"
#include "menu/lists/YoutubeVideoModel.h"

namespace Quenvar::Music {
namespace {

TEST(ProgressPercentage, RoundsUpOnlyPastFourFifthsOfAPercent) {
    struct Case {
        float progress;
        int shown;
    };
    // The percentage is cut to a whole number, and one is added when more than 0.8 was cut off:
    // 0.555 gives 55.5 and stays 55, while 0.559 gives 55.9 and becomes 56.
    for (Case c : {Case{0.555f, 55}, Case{0.559f, 56}, Case{1.0f, 100}, Case{0.0f, 0}, Case{0.999f, 100}})
        EXPECT_EQ(ProgressDialogUI::Percentage(c.progress), c.shown) << c.progress;
    // Infinity truncates to the smallest 32-bit integer, which is then more than 0.8 away from it.
    EXPECT_EQ(ProgressDialogUI::Percentage(std::numeric_limits<float>::infinity()),
              std::numeric_limits<int>::min() + 1);
}

class Progress : public Dialogs {
protected:
    ProgressDialog& progress = Dialog<ProgressDialog>(DialogType::ProgressDialog);
    // Both callbacks write here, so the order in which the dialog runs them can be read off.
    std::vector<std::string> ran;
};

TEST_F(Progress, WaitsWithDotsThenShowsTheBarUntilACancelTipThatProgressNoLongerReaches) {
    // The last argument picks the kind of view: 1 builds "ProgressDialogCollection" here, 0 builds
    // "ProgressDialog" in the next test.
    dialogs.OpenProgressDialog([this] { ran.push_back("work"); }, [this] { ran.push_back("cancel"); }, 1);
    EXPECT_EQ(ran, std::vector<std::string>{"work"}) << "the work starts at once";
    ProgressDialogUI* view = progress.View();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Root()->Name(), "ProgressDialogCollection");
    // Dots come at 0, 0.5 and 1 second, so three stand at 1.05. The next step, at 1.5, starts
    // again from one.
    RunFor(1.05);
    EXPECT_EQ(Text(view, "ContentTip0"), TextOf("progress_wait") + "...")
        << "a dot at once, then every half second";
    RunFor(0.5);
    EXPECT_EQ(Text(view, "ContentTip0"), TextOf("progress_wait") + ".");
    // The bar stays away until the first progress arrives.
    EXPECT_FALSE(Showing(view, "ProgressBG"));

    progress.UpdateProgress(0.559f);
    EXPECT_TRUE(Showing(view, "PercentageText"));
    EXPECT_EQ(Text(view, "PercentageText"), "56%");
    // The label rounds but the bar does not: it fills to the very fraction that was reported.
    EXPECT_FLOAT_EQ(view->Root()->Find("ProgressBar")->Get<UiImage>()->FillAmount(), 0.559f);

    // The back key runs the opener's cancel, which turns the view into its result tip.
    dialogs.HandleBack();
    EXPECT_EQ(ran.back(), "cancel");
    // The cancel callback here only notes that it ran, so the test itself puts up the tip as an
    // opener would. The action given is what the tip's button will run.
    progress.SetContentTip(1, "error", "make_level_cancel_content", [this] { progress.HideDialog(); },
                           {"Song"});
    EXPECT_EQ(Text(view, "ContentTip1"), TextOf("make_level_cancel_content", {"Song"}));
    EXPECT_EQ(Text(view, "BtnText"), TextOf("OK"));
    // Work that has been cancelled may still report for a while, and that must not bring the bar
    // back over the tip.
    progress.UpdateProgress(0.9f);
    EXPECT_FALSE(Showing(view, "PercentageText")) << "progress after the cancel is ignored";
    // The back key has been used already, yet the dialog is still the current one while its tip
    // shows.
    EXPECT_EQ(dialogs.GetCurrentDialog(), &progress);

    TapButton(view, "CancelBtn");
    EXPECT_FALSE(progress.IsShowing());
    EXPECT_EQ(dialogs.GetCurrentDialog(), nullptr);
}

TEST_F(Progress, EachKindBuildsItsViewOnceAndAReopeningStartsAfresh) {
    dialogs.OpenProgressDialog([] {}, [] {}, 0);
    Ref<SceneObject> video = progress.View()->Root();
    EXPECT_EQ(video->Name(), "ProgressDialog");
    progress.SetContentTip(1, "error", "make_level_cancel_content", [] {}, {"Song"});
    // Nobody taps here: the tip of this kind hides the dialog by itself within the 3.1 seconds.
    RunFor(3.1);
    EXPECT_FALSE(progress.IsShowing()) << "the video variant's result goes by itself";

    dialogs.OpenProgressDialog([] {}, [] {}, 0);
    EXPECT_EQ(progress.View()->Root(), video);
    // The cancelled state has to be cleared on reopening, or the progress sent next would be
    // ignored as it is after a cancel.
    EXPECT_FALSE(progress.View()->Canceled());
    progress.UpdateProgress(0.2f);
    RunFor(0.3);
    EXPECT_TRUE(Showing(progress.View(), "PercentageText"));
}

/// The device's songs as the listing sends them.
std::string Message(int id, std::string title, int duration, std::string path) {
    // `duration` is in milliseconds, so 60000 stands for a song of one minute.
    nlohmann::json song{{"ID", id}, {"Artist", "Band"}, {"Path", path}, {"Duration", duration}};
    // An empty title leaves the key out altogether, so the dialog gets a song without a "Title",
    // not one with a blank title.
    if (!title.empty()) song["Title"] = title;
    return song.dump();
}

class Upload : public Dialogs {
protected:
    Upload() {
        // The base fixture registers the general components. Those of the list and the menu have
        // to be known as well before the first opening builds the view.
        RegisterListComponents();
        RegisterMenuComponents();
        // This data is shared by the whole process. The library gets a single song, id 9, "Owned"
        // by "Band", for the listing to recognise as already there.
        auto& saved = Data::StaticData::Current();
        saved.userLibraryData = Data::UserLibraryData{};
        Data::LibrarySongData owned;
        owned.ID = 9;
        owned.ti = "Owned";
        owned.ar = "Band";
        saved.userLibraryData->songList.songList.push_back(owned);
    }
    // Takes the library away again, so that later tests do not find its song.
    ~Upload() override { Data::StaticData::Current().userLibraryData.reset(); }

    UploadDialog& upload = Dialog<UploadDialog>(DialogType::UploadDialog);

    /// Opens the dialog and hands it the songs, then the end of the list.
    void List(const std::vector<std::string>& messages) {
        // `made` collects the ids of songs that the dialog hands over for a level, and stays empty
        // as long as each one is refused.
        dialogs.OpenUploadDialog([this](const Data::LibrarySongData& song) { made.push_back(song.ID); });
        for (const std::string& message : messages) upload.OnDeviceSong(message);
        // "null" is the message that ends the listing. Until it comes, the dialog takes the list
        // to be still growing.
        upload.OnDeviceSong("null");
        RunFor(0.1);
    }
    std::vector<int> Listed() {
        std::vector<int> ids;
        // Reads the models rather than the rows on screen, so songs scrolled out of sight count
        // too.
        for (auto& model : upload.View()->Entry()->Adapter().Data())
            ids.push_back(ModelAs<UploadSongModel>(model)->songData.ID);
        return ids;
    }
    /// Chooses the listed song of `id` and presses Make Level: the notice it brings, if any.
    std::string MakeLevelOf(int id) {
        // Calls the handlers directly, without taps. An `id` that is not listed would leave the
        // earlier choice in place, so pass one that is.
        for (auto& model : upload.View()->Entry()->Adapter().Data())
            if (auto song = ModelAs<UploadSongModel>(model); song->songData.ID == id)
                upload.OnUploadSong(song);
        upload.OnMakeLevel();
        auto* notice = dialogs.GetInstanceDialog<CongratulationDialog>(DialogType::CongratulationDialog);
        if (!notice->IsShowing()) return "";
        std::string text = Text(notice->View(), "Discription");
        // Hidden again so that the next call cannot read this notice as its own.
        notice->HideDialog();
        return text;
    }

    std::vector<int> made;
};

TEST_F(Upload, ListsNewSongsThatCanBecomeLevelsFirstAndLongestFirst) {
    List({Message(1, "Short", 59999, "/m/a.mp3"), Message(2, "Long", 300000, "/m/b.mp3"),
          Message(3, "Longer", 400000, "/m/c.mp3"), Message(9, "Same id", 90000, "/m/d.mp3"),
          Message(4, "Owned", 90000, "/m/e.mp3"), "not json", "[1,2]", Message(5, "", 80000, "/m/f.mp3")});
    EXPECT_TRUE(upload.IsShowing());
    // Song 9 goes by its id and song 4 by title and artist. Of the rest, 3, 2 and 5 run 400, 300
    // and 80 seconds, and song 1, a millisecond short of a minute, comes after them.
    EXPECT_EQ(Listed(), (std::vector<int>{3, 2, 5, 1}))
        << "in the library by id or by title and artist: left out; unreadable messages: dropped";
    EXPECT_FALSE(Showing(upload.View(), "EmptyObject"));
    EXPECT_FALSE(upload.View()->MakeLevelEnabled()) << "until a song is chosen";

    // The search is over titles, ignoring case; a song without a title is an empty one.
    upload.OnSearchSong("LONG");
    EXPECT_EQ(Listed(), (std::vector<int>{3, 2}));
    upload.OnSearchSong("");
    EXPECT_EQ(Listed(), (std::vector<int>{3, 2, 5, 1}));
    upload.OnSearchSong("zzz");
    EXPECT_TRUE(Listed().empty());
    // A search without a hit brings up the same empty object as a list without songs.
    EXPECT_TRUE(Showing(upload.View(), "EmptyObject"));
}

TEST_F(Upload, SongsJoinTheListInItsOrderAsTheyComeAndTheBackKeyCanLeaveMeanwhile) {
    dialogs.OpenUploadDialog([](const Data::LibrarySongData&) {});
    EXPECT_TRUE(upload.IsShowing()) << "the list shows before the first song";
    RunFor(0.1);
    EXPECT_TRUE(Showing(upload.View(), "EmptyObject"));
    auto emptyText = [&] {
        return upload.View()->Root()->Find("EmptyObject")->Find("Text")->Get<Label>()->Text();
    };
    // The message names the music folder, so the expected text is built from the current setting.
    std::string folder = Settings::Current().MusicDir().string();
    EXPECT_EQ(emptyText(), TextOf("upload_listing", {folder})) << "and says that songs are being looked for";

    upload.OnDeviceSong(Message(1, "Mid", 200000, "/m/a.mp3"));
    upload.OnDeviceSong(Message(2, "Short", 30000, "/m/b.mp3"));
    // 200 seconds come before 30, which is also too short for a level.
    EXPECT_EQ(Listed(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(Showing(upload.View(), "EmptyObject"));
    // A choice made meanwhile stays while later songs go in above and below it.
    upload.OnUploadSong(ModelAs<UploadSongModel>(upload.View()->Entry()->Adapter().Data()[0]));
    upload.OnDeviceSong(Message(3, "Long", 300000, "/m/c.mp3"));
    upload.OnDeviceSong(Message(4, "Mid too", 200000, "/m/d.mp3"));
    // Song 3 with 300 seconds goes on top. Songs 1 and 4 both have 200 and keep the order in which
    // they came, and the short song 2 stays last.
    EXPECT_EQ(Listed(), (std::vector<int>{3, 1, 4, 2}));
    ASSERT_TRUE(upload.Selected());
    // The choice belongs to the song and not to its row: song 1 has moved from the first row to
    // the second and is still selected.
    EXPECT_EQ(upload.Selected()->songData.ID, 1);
    EXPECT_TRUE(upload.Selected()->selected);
    // A search holds for the songs that come after it.
    upload.OnSearchSong("mid");
    upload.OnDeviceSong(Message(5, "Another mid", 250000, "/m/e.mp3"));
    upload.OnDeviceSong(Message(6, "Other", 250000, "/m/f.mp3"));
    // Song 5 matches "mid" and goes in by its length. Song 6 does not match, but it is kept and
    // turns up once the search is cleared.
    EXPECT_EQ(Listed(), (std::vector<int>{5, 1, 4}));
    upload.OnSearchSong("");
    // Songs 5 and 6 tie at 250 seconds and stand in order of arrival, between 300 and 200.
    EXPECT_EQ(Listed(), (std::vector<int>{3, 5, 6, 1, 4, 2}));

    // The back key leaves before the list is complete; its late songs and end do not bring it back.
    upload.OnSearchSong("zzz");
    // Nothing matches, but the end of the list has not come, so the text still speaks of looking
    // for songs and not of having none.
    EXPECT_EQ(emptyText(), TextOf("upload_listing", {folder}));
    dialogs.HandleBack();
    EXPECT_FALSE(upload.IsShowing());
    upload.OnDeviceSong(Message(7, "Late", 250000, "/m/g.mp3"));
    upload.OnDeviceSong("null");
    EXPECT_FALSE(upload.IsShowing());
}

TEST_F(Upload, AListOfNoSongsShowsTheEmptyMessage) {
    // Only the closing "null" is sent. It turns the text from the one for a running search into
    // the one for an empty folder.
    List({});
    EXPECT_TRUE(upload.IsShowing());
    EXPECT_TRUE(Showing(upload.View(), "EmptyObject"));
    EXPECT_EQ(upload.View()->Root()->Find("EmptyObject")->Find("Text")->Get<Label>()->Text(),
              TextOf("upload_empty", {Settings::Current().MusicDir().string()}));
}

TEST_F(Upload, MakeLevelRefusesSongsOutOfRangeOrNotMp3) {
    // Length counts in whole seconds: 59999 ms is 59 and too short, 60000 passes, 720999 is 720
    // and passes, 721000 is too long. The two songs that pass have endings that are refused, so
    // their notice is about the format. Case counts in the ending: ".MP3" is not taken for ".mp3".
    List({Message(1, "a", 59999, "/m/a.mp3"), Message(2, "b", 60000, "/m/b.MP3"),
          Message(3, "c", 721000, "/m/c.mp3"), Message(4, "d", 720999, "/m/d")});
    EXPECT_EQ(MakeLevelOf(1), TextOf("upload_time_not_enough", {"60"}));
    EXPECT_EQ(MakeLevelOf(2), TextOf("audio_not_support", {".MP3"})) << "60 s is long enough";
    EXPECT_EQ(MakeLevelOf(3), TextOf("upload_time_too_long", {"720"}));
    EXPECT_EQ(MakeLevelOf(4), TextOf("audio_not_support", {""})) << "what lists as 12:00 is short enough";
    EXPECT_TRUE(upload.IsShowing()) << "the dialog and its choice stay";
    EXPECT_TRUE(made.empty());
}

/// What a tab is asked by the option popup.
struct Asked : ILibraryTabUICallback, IYoutubeTabUICallback {
    // One entry for each request, in the order the popup made them. Repeat requests also say which
    // way they go.
    std::vector<std::string> calls;
    // The answer that the popup waits for. It is kept so that a test can give it at a moment of
    // its choosing.
    ILibraryTabUICallback::ChangeSuccess changed;

    void OnPlaySong(const std::shared_ptr<LibrarySongModel>&) override { calls.push_back("play"); }
    void OnSearchSong(const std::string&) override {}
    void ChangeMusicInfo(const std::shared_ptr<LibrarySongModel>&, bool loop, const std::string&,
                         const std::string&, ILibraryTabUICallback::ChangeSuccess success) override {
        calls.push_back(loop ? "repeat on" : "repeat off");
        // Kept, not run: the change counts as done only when the test calls it.
        changed = std::move(success);
    }
    void DeleteFromLibrary(const std::shared_ptr<LibrarySongModel>&) override { calls.push_back("delete"); }

    void OnYoutubeTabUIEvent(YoutubeTabEvent) override {}
    void OnWatchYoutubeVideo(const std::shared_ptr<YoutubeVideoModel>&) override { calls.push_back("watch"); }
    void OnMakeLevel(const std::shared_ptr<YoutubeVideoModel>&) override { calls.push_back("make level"); }
    void OnPlayYoutube(const std::shared_ptr<YoutubeVideoModel>&) override { calls.push_back("play video"); }
    void DeleteFromMySong(const std::shared_ptr<YoutubeVideoModel>&) override {
        calls.push_back("delete video");
    }
    void ChangeVideoInfo(const std::shared_ptr<YoutubeVideoModel>&, bool loop, const std::string&,
                         const std::string&, IYoutubeTabUICallback::ChangeSuccess) override {
        // The `loop` asked for is all that the video test needs, so the answer callback is left
        // aside here.
        calls.push_back(loop ? "video repeat on" : "video repeat off");
    }
    void OnFavorites(const std::shared_ptr<YoutubeVideoModel>&, Ref<SceneObject>, Ref<SceneObject>) override {
    }
};

class Options : public Dialogs {
protected:
    // One class serves both tabs, registered under two types, and each instance has a view of its
    // own.
    OptionDialog& library = Dialog<OptionDialog>(DialogType::LibraryOptionDialog);
    OptionDialog& video = Dialog<OptionDialog>(DialogType::YoutubeOptionDialog);
    Asked tab;

    // `loop` is the state the song is in before the popup opens, so the popup's repeat button asks
    // for the opposite.
    std::shared_ptr<LibrarySongModel> Song(bool loop) {
        Data::LibrarySongData song;
        song.ID = 1;
        song.Loop = loop;
        return std::make_shared<LibrarySongModel>(song, &tab, nullptr, nullptr, nullptr);
    }
    // `made` tells the model whether the song has a level, which decides between the full set of
    // options and the offer to make one.
    std::shared_ptr<YoutubeVideoModel> Video(bool made, bool server) {
        Data::YoutubeSongData song;
        song.s = server;
        return std::make_shared<YoutubeVideoModel>(song, &tab, nullptr, made, YoutubeTabEvent::MySong);
    }
};

TEST_F(Options, ALibrarySongRepeatsOnOrOffAndDeletesOnlyWhenConfirmed) {
    // The position is where the popup opens, and the flag its direction: true hangs the background
    // under "TopBtn", false puts it above "BottomBtn".
    dialogs.OpenLibraryOptionDialog(Song(true), {500, 700, 0}, true);
    OptionDialogUI* view = library.View();
    ASSERT_TRUE(view);
    // The first showing eases in.
    RunFor(0.3);
    EXPECT_NE(view, video.View()) << "each tab has its own popup";
    EXPECT_TRUE(Showing(view, "TopBtn"));
    EXPECT_FALSE(Showing(view, "BottomBtn"));
    Ref<SceneObject> background = view->Root()->Find("Background");
    EXPECT_EQ(background->Parent(), view->Root()->Find("TopBtn"));
    EXPECT_EQ(background->LocalPosition(), OptionDialogUI::BelowTop);
    // The state word is a text of its own, looked up first and then put into the sentence as its
    // parameter.
    EXPECT_EQ(Text(view, "RepeatText"), TextOf("library_repeat", {TextOf("on")}));

    TapButton(view, "Repeat");
    // The song repeats, so the tap asks for repeat off.
    EXPECT_EQ(tab.calls, std::vector<std::string>{"repeat off"});
    ASSERT_TRUE(tab.changed);
    // Gives the answer the tab would give after saving. The popup takes the new state from it and
    // redraws its text.
    tab.changed(false, "", "");
    EXPECT_EQ(Text(view, "RepeatText"), TextOf("library_repeat", {TextOf("off")}));

    TapButton(view, "Delete");
    EXPECT_TRUE(Showing(view, "DeleteObj"));
    // Cancelling goes back to the options, so Delete has to be tapped anew before the confirmation
    // can be accepted.
    TapButton(view, "CancelBtn");
    EXPECT_TRUE(Showing(view, "AdditionalGrid"));
    TapButton(view, "Delete");
    TapButton(view, "OKBtn");
    EXPECT_EQ(tab.calls.back(), "delete");

    // A row in the lower half opens the popup upward; a new showing starts without the confirmation.
    dialogs.OpenLibraryOptionDialog(Song(false), {500, 200, 0}, false);
    // The same background object is moved under the other button, so the reference taken at the
    // first opening still holds.
    EXPECT_EQ(background->Parent(), view->Root()->Find("BottomBtn"));
    EXPECT_EQ(background->LocalPosition(), OptionDialogUI::AboveBottom);
    // The last showing ended with the confirmation open, so this would fail if reopening did not
    // reset the popup.
    EXPECT_FALSE(Showing(view, "DeleteObj"));
    EXPECT_EQ(Text(view, "RepeatText"), TextOf("library_repeat", {TextOf("off")}));
}

TEST_F(Options, AVideoSongWithoutALevelOffersItsVideoAndALevel) {
    dialogs.OpenYoutubeOptionDialog(Video(false, false), {500, 700, 0}, true);
    // Taken after the first opening, which builds the view. The later openings reuse it, so the
    // pointer serves the whole test.
    OptionDialogUI* view = video.View();
    RunFor(0.3);
    EXPECT_FALSE(Showing(view, "AdditionalGrid"));
    EXPECT_TRUE(Showing(view, "OptionalMakeLevel"));
    TapButton(view, "PlayVideo");
    // Choosing an option closes the popup, which is why each further choice below starts with a
    // new opening.
    EXPECT_FALSE(video.IsShowing());
    dialogs.OpenYoutubeOptionDialog(Video(false, true), {500, 700, 0}, true);
    TapButton(view, "PlayVideo");
    dialogs.OpenYoutubeOptionDialog(Video(false, false), {500, 700, 0}, true);
    TapButton(view, "MakeLevel");
    EXPECT_EQ(tab.calls, (std::vector<std::string>{"watch", "play video", "make level"}))
        << "a server song's video plays as its level";

    // With a level made the two parts change places: the full options show and the offer to make a
    // level goes.
    dialogs.OpenYoutubeOptionDialog(Video(true, false), {500, 700, 0}, true);
    RunFor(0.3);
    EXPECT_TRUE(Showing(view, "AdditionalGrid"));
    EXPECT_FALSE(Showing(view, "OptionalMakeLevel"));
    TapButton(view, "Repeat");
    // The song was built without setting repeat, so the first tap asks for it to be turned on.
    EXPECT_EQ(tab.calls.back(), "video repeat on");
}

}  // namespace
}  // namespace Quenvar::Music
