#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <limits>
#include <set>
#include <thread>

#include <fmt/ranges.h>

#include "core/services/GameAudioMgr.h"
#include "core/services/PreserveSetting.h"
#include "core/widgets/LocalisedText.h"
#include "data/StaticData.h"
#include "dialogs/GameDialogMgr.h"
#include "dialogs/ProgressDialog.h"
#include "dialogs/UploadDialog.h"
#include "engine/host/music/SongFolder.h"
#include "engine/io/Files.h"
#include "engine/ui/UiImage.h"
#include "gameplay/RunGame.h"
#include "gameplay/levelgen/LevelAudio.h"
#include "gameplay/levelgen/SongAnalysis.h"
#include "menu/LibraryTabUI.h"
#include "menu/MainMenuSysUI.h"
#include "menu/lists/LibrarySongModel.h"
#include "menu/lists/ListenPreview.h"
#include "menu/lists/MusicEntry.h"

namespace Quenvar::Music {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Beeps every half second, left and right, for `seconds`, tagged with a title and an artist.
void MakeBeats(const fs::path& file, int seconds, const std::string& title) {
    SongFolder::Make(fmt::format("aevalsrc=sin(2*PI*440*t)*lt(mod(t\\,0.5)\\,0.06)|"
                                 "sin(2*PI*660*t)*lt(mod(t\\,0.5)\\,0.06):s=44100:d={}",
                                 seconds),
                     {"-c:a", "libmp3lame", "-b:a", "64k", "-metadata", "title=" + title, "-metadata",
                      "artist=Quenvar Band"},
                     file);
}

/// A music folder of two songs that can become levels and one too short to, made once per run.
const fs::path& MusicFolder() {
    static TempDir folder;
    static const bool made = [] {
        MakeBeats(folder / "Long Walk.mp3", 90, "Long Walk");
        MakeBeats(folder / "second.mp3", 80, "Second Wind");
        MakeBeats(folder / "tiny.mp3", 20, "Tiny");
        return true;
    }();
    (void)made;
    return folder.Path();
}

/// The real song, read at the pace the test sets: held before block `held` until that is raised, so that
/// the test can cancel a job that runs, and watch the bar stand at known places.
class PacedSource : public SampleSource {
public:
    PacedSource(std::unique_ptr<SampleSource> real, std::shared_ptr<std::atomic<int>> held,
                std::shared_ptr<std::atomic<std::int64_t>> length)
        : real(std::move(real)), held(std::move(held)), length(std::move(length)) {}
    int SampleRate() const override { return real->SampleRate(); }
    int Channels() const override { return real->Channels(); }
    std::int64_t Frames() const override { return real->Frames(); }
    std::size_t Read(float* interleaved, std::size_t frames) override {
        *length = real->Frames();
        while (reads >= *held) std::this_thread::sleep_for(1ms);
        ++reads;
        return real->Read(interleaved, frames);
    }

private:
    std::unique_ptr<SampleSource> real;
    std::shared_ptr<std::atomic<int>> held;
    std::shared_ptr<std::atomic<std::int64_t>> length;
    int reads = 0;
};

class Library : public RunGame {
protected:
    /// Paces every song the game opens for a level from now on.
    void PaceSongs() {
        auto real = LevelAudio::Current().openFile;
        LevelAudio::Current().openFile = [real, held = held, length = songLength](const std::string& path,
                                                                                  LevelAudio::Ready ready) {
            real(path, [ready = std::move(ready), held, length](std::unique_ptr<SampleSource> source) {
                ready(source ? std::make_unique<PacedSource>(std::move(source), held, length) : nullptr);
            });
        };
    }

    static constexpr int Unheld = std::numeric_limits<int>::max();
    std::shared_ptr<std::atomic<int>> held = std::make_shared<std::atomic<int>>(Unheld);
    /// The frames of the song being read, once the job has begun to read it.
    std::shared_ptr<std::atomic<std::int64_t>> songLength = std::make_shared<std::atomic<std::int64_t>>(0);

    void Boot(std::string window = "180x320") {
        // A small window: the pixels are not what is looked at, and frames stay quick.
        BootToMenu({window, "", {}, false, MusicFolder().string()});
        Run("wait 1.5");
        Run("tap LibraryButton");
        Run("wait 1");
    }

    Data::LibrarySongDatalist& Songs() { return Data::StaticData::Current().userLibraryData->songList; }

    /// Opens the upload list and waits for all of the device's songs.
    void OpenUpload() {
        Run("tap UploadButton");
        Run("until UploadDialog/Content/UploadSong 20");
        auto* upload = GameDialogMgr::GetInstance().GetInstanceDialog<UploadDialog>(DialogType::UploadDialog);
        auto deadline = std::chrono::steady_clock::now() + 30s;
        while (upload->View()->Listing() && std::chrono::steady_clock::now() < deadline) {
            driver->Run("stall 0.016");
            std::this_thread::sleep_for(1ms);
        }
        Run("wait 0.6");
    }

    /// Types into a search field, and then waits out the buttons' shared half second.
    void Search(const std::string& field, const std::string& text) {
        Run("tap " + field);
        Run("type " + text);
        Run("wait 0.6");
    }

    /// The progress bar's fill, while the progress dialog shows it.
    std::optional<float> Fill() {
        if (!Shows("ProgressDialogCollection/PercentageText")) return std::nullopt;
        auto* progress =
            GameDialogMgr::GetInstance().GetInstanceDialog<ProgressDialog>(DialogType::ProgressDialog);
        return progress->View()->Root()->Find("ProgressBar")->Get<UiImage>()->FillAmount();
    }

    /// Lets the held job read up to each of `steps` blocks in turn, and keeps the fill that the bar shows
    /// once it has got there; then lets it finish, and runs frames until the notice shows.
    std::vector<float> ProgressInSteps(std::vector<int> steps) {
        std::vector<float> seen;
        auto deadline = std::chrono::steady_clock::now() + 60s;
        for (int step : steps) {
            *held = step;
            // The job reports the chunk it is about to read: the block it waits at.
            auto reached = [&] {
                std::int64_t chunks = *songLength / SongAnalysis::kChunkLength;
                return chunks > 0 && Fill() && *Fill() >= float(step) / float(chunks) - 1e-4f;
            };
            while (!reached() && std::chrono::steady_clock::now() < deadline) {
                driver->Run("stall 0.016");
                std::this_thread::sleep_for(1ms);
            }
            if (auto fill = Fill()) seen.push_back(*fill);
        }
        *held = Unheld;
        while (!driver->Find("CongratulationPopup/OKButton") && std::chrono::steady_clock::now() < deadline) {
            driver->Run("stall 0.016");
            std::this_thread::sleep_for(1ms);
        }
        return seen;
    }
};

TEST_F(Library, AnMp3BecomesALevelThatIsPreviewedSearchedPlayedRepeatedAndDeleted) {
    Boot();
    // An empty library says where to put songs.
    ASSERT_TRUE(Shows("LibraryTab/EmptyObject"));
    EXPECT_NE(Text("LibraryTab/EmptyObject/Text").find(MusicFolder().string()), std::string::npos);

    // The upload list: the two songs long enough first, the longer first, then the short one.
    OpenUpload();
    auto rows = driver->Run("see UploadDialog/Content")["objects"];
    std::vector<std::string> titles;
    for (auto& object : rows)
        if (object["path"].get<std::string>().ends_with("MusicName/Text")) titles.push_back(object["text"]);
    EXPECT_EQ(titles, (std::vector<std::string>{"Long Walk", "Second Wind", "Tiny"}));

    // Cancelling one: no level, no notice, and the list stays.
    Search("UploadDialog/InputField", "second");
    Run("tap UploadDialog/Content/UploadSong");
    Run("wait 0.6");
    PaceSongs();
    *held = 0;
    Run("tap MakeLevelBtn");
    Run("until ProgressDialogCollection/PercentageText 20");
    Run("wait 0.6");
    Run("tap ProgressDialogCollection/CancelBtn");
    *held = Unheld;
    EXPECT_EQ(Text("ProgressDialogCollection/ContentTip1"),
              LocalisedText::Of("make_level_cancel_content", std::vector<std::string>{"Second Wind"}));
    Run("wait 2");
    EXPECT_FALSE(Shows("CongratulationPopup/OKButton")) << "a cancelled job tells nothing";
    Run("tap ProgressDialogCollection/CancelBtn");
    Run("wait 0.6");
    EXPECT_FALSE(Shows("ProgressDialogCollection/Popup"));
    EXPECT_TRUE(Shows("UploadDialog/Content/UploadSong"));
    EXPECT_TRUE(Songs().songList.empty());

    // Making one, with a bar that moves.
    Run("tap UploadDialog/InputField/ClearBtn");
    Run("wait 0.6");
    Run("tap UploadDialog/Content/UploadSong");
    Run("wait 0.6");
    *held = 1;
    *songLength = 0;
    Run("tap MakeLevelBtn");
    auto fills = ProgressInSteps({1000, 2000, 3000});
    ASSERT_EQ(fills.size(), 3u) << "the bar moves: " << fmt::format("{}", fmt::join(fills, " "));
    EXPECT_LT(fills[0], fills[1]);
    EXPECT_LT(fills[1], fills[2]);
    Run("wait 0.6");
    EXPECT_EQ(Text("CongratulationPopup/Discription"),
              LocalisedText::Of("make_level_success_content", std::vector<std::string>{"Long Walk"}));
    Run("tap CongratulationPopup/OKButton");
    Run("wait 0.6");
    ASSERT_EQ(Songs().songList.size(), 1u);
    Data::LibrarySongData song = Songs().songList[0];
    EXPECT_TRUE(fs::exists(song.LevelPath));
    EXPECT_TRUE(song.Loop);
    EXPECT_FALSE(Shows("LibraryTab/EmptyObject"));
    EXPECT_EQ(Text("LibraryMusic/MusicName"), "Long Walk");

    // The preview runs its clock, and stops on a second press.
    Run("tap LibraryMusic/ListenButton");
    Run("wait 3.2");
    EXPECT_TRUE(Shows("LibraryMusic/ListenButton/IconPause"));
    EXPECT_EQ(Text("LibraryMusic/ListenTime"), "0:03");
    Run("tap LibraryMusic/ListenButton");
    Run("wait 0.6");
    EXPECT_TRUE(Shows("LibraryMusic/ListenButton/IconPlay"));

    // The search matches titles, whatever their case.
    Search("LibraryTab/SearchField", "WALK");
    EXPECT_TRUE(Shows("LibraryMusic"));
    Search("LibraryTab/SearchField", "x");
    EXPECT_FALSE(Shows("LibraryMusic"));
    EXPECT_TRUE(Shows("LibraryTab/EmptyObject"));
    Run("tap LibraryTab/SearchField/ClearBtn");
    Run("wait 0.6");
    EXPECT_TRUE(Shows("LibraryMusic"));

    // Repeat is on after making; the popup turns it off and the library keeps that.
    Run("tap LibraryMusic/AdditionalButton");
    Run("wait 0.6");
    std::string on =
        LocalisedText::Of("library_repeat", std::vector<std::string>{LocalisedText::Lookup("on")});
    std::string off =
        LocalisedText::Of("library_repeat", std::vector<std::string>{LocalisedText::Lookup("off")});
    EXPECT_EQ(Text("OptionPannel/RepeatText"), on);
    Run("tap OptionPannel/Repeat");
    Run("wait 0.6");
    EXPECT_EQ(Text("OptionPannel/RepeatText"), off);
    EXPECT_FALSE(Songs().GetDataByID(song.ID)->Loop);
    Run("tap OptionPannel/TopBtn");
    Run("wait 0.6");

    // Playing it: two lives are charged, and the result's restart plays it again.
    int lives = Player().life;
    Run("tap LibraryMusic/PlayButton");
    Run("until StartBtn 20");
    EXPECT_EQ(Play().Para()->gameType, GameType::Local);
    Run("wait 0.5");
    Run("tap StartBtn");
    PlayThenMiss(3);
    EXPECT_EQ(Player().life, lives - 2);
    Run("tap RestartButton");
    Run("until StartBtn 20");
    EXPECT_EQ(Play().Para()->songID, song.ID);
    Run("back");
    Run("until LibraryMusic 20");
    Run("wait 1.5");

    // Deleting asks first; the song leaves the library and the list, and its file stays.
    Run("tap LibraryMusic/AdditionalButton");
    Run("wait 0.6");
    Run("tap OptionPannel/Delete");
    Run("wait 0.6");
    Run("tap OptionPannel/DeleteObj/CancelBtn");
    Run("wait 0.6");
    EXPECT_TRUE(Shows("OptionPannel/AdditionalGrid"));
    Run("tap OptionPannel/Delete");
    Run("wait 0.6");
    Run("tap OptionPannel/OKBtn");
    Run("wait 0.6");
    EXPECT_EQ(Text("CongratulationPopup/Discription"),
              LocalisedText::Lookup("library_delete_success_content"));
    Run("tap CongratulationPopup/OKButton");
    Run("wait 0.6");
    EXPECT_TRUE(Songs().songList.empty());
    EXPECT_FALSE(Shows("LibraryMusic"));
    EXPECT_TRUE(Shows("LibraryTab/EmptyObject"));
    EXPECT_TRUE(fs::exists(MusicFolder() / "Long Walk.mp3"));
}

TEST_F(Library, TheBackKeyLeavesTheSpinnerBeforeTheUploadListAndTheListItself) {
    Boot();
    Run("tap UploadButton");
    Run("wait 0.3");
    ASSERT_TRUE(Shows("WaitingConnect/Spinner"));
    Run("back");
    Run("wait 1.5");
    EXPECT_FALSE(Shows("WaitingConnect/Spinner"));
    EXPECT_FALSE(Shows("ConfirmDialog/Popup")) << "no quit question under the spinner";
    EXPECT_FALSE(Shows("UploadDialog/Popup")) << "the list the player left does not open after all";

    // The list shows at once, with a back key that closes it whether or not its songs have all come.
    Run("tap UploadButton");
    Run("until UploadDialog/Popup 20");
    EXPECT_FALSE(Shows("WaitingConnect/Spinner"));
    Run("back");
    Run("wait 0.6");
    EXPECT_FALSE(Shows("UploadDialog/Popup"));
    EXPECT_FALSE(Shows("ConfirmDialog/Popup"));
    Run("wait 2");
    EXPECT_FALSE(Shows("UploadDialog/Popup"));
}

/// Songs put straight into the library and the tab, as a save would hold them.
class LibraryRows : public Library {
protected:
    LibraryTabUI& Tab() { return *QGameCore::GetInstance().GetSubSys<MainMenuSys>()->View()->Library(); }

    Data::LibrarySongData Song(int id, const fs::path& file, int milliseconds, bool loop) {
        Data::LibrarySongData song;
        song.ID = id;
        song.ti = fmt::format("Song {}", id);
        song.Path = file.string();
        song.du = milliseconds;
        song.Loop = loop;
        song.UploadTime = id;
        return song;
    }
    void Fill(std::vector<Data::LibrarySongData> songs) {
        Songs().songList = songs;
        Tab().InitLibrary(std::move(songs));
        Run("wait 0.6");
    }
    std::string Status(const std::string& row) {
        for (const char* icon : {"IconPlay", "IconDownload", "IconPause"})
            if (Shows(row + "/ListenButton/" + icon)) return icon;
        return "none";
    }
};

TEST_F(LibraryRows, OldRecordsShowTheirEarlierFieldsNewestFirst) {
    Boot();
    Data::LibrarySongData old = Song(1, MusicFolder() / "Long Walk.mp3", 0, false);
    old.ti.clear();
    old.Title = "Old Title";
    old.Artist = "Old Artist";
    old.Duration = 65000;
    Fill({old, Song(2, MusicFolder() / "second.mp3", 80000, false)});
    auto& rows = Tab().Entry()->Adapter().Data();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(ModelAs<LibrarySongModel>(rows[0])->songData.ID, 2) << "the newest first";
    auto first = ModelAs<LibrarySongModel>(rows[1])->songData;
    EXPECT_EQ(first.ti, "Old Title");
    EXPECT_EQ(first.ar, "Old Artist");
    EXPECT_EQ(first.du, 65000);
}

TEST_F(LibraryRows, APreviewRepeatsWithItsSongOrEndsWithIt) {
    Boot();
    // Songs that claim three seconds, so that the preview reaches their end soon.
    Fill({Song(1, MusicFolder() / "Long Walk.mp3", 3000, true)});
    Run("tap LibraryMusic/ListenButton");
    Run("wait 5.5");
    EXPECT_EQ(Status("LibraryMusic"), "IconPause") << "a song on repeat plays again from its start";
    // Ticks come a moment after the song starts and then every second: 1, 2, 3, the end and 0, 1, 2.
    EXPECT_EQ(Text("LibraryMusic/ListenTime"), "0:02");

    Fill({Song(2, MusicFolder() / "Long Walk.mp3", 3000, false)});
    Run("tap LibraryMusic/ListenButton");
    Run("wait 5.5");
    EXPECT_EQ(Status("LibraryMusic"), "IconPlay") << "a song not on repeat stops at its end";
    EXPECT_EQ(Text("LibraryMusic/ListenTime"), "0:00");
    EXPECT_FALSE(Tab().Preview()->IsPlaying());
}

TEST_F(LibraryRows, ASongThatDoesNotLoadFreesItsRowAndAMissingOneLeavesTheLibrary) {
    Boot();
    TempDir folder;
    Files::ReplaceWhole(folder / "notes.mp3", "These are not the songs you are looking for.\n");
    Fill({Song(1, folder / "notes.mp3", 90000, false)});
    Run("tap LibraryMusic/ListenButton");
    Run("wait 1.5");
    EXPECT_EQ(Status("LibraryMusic"), "IconPlay") << "the row does not wait for ever";
    EXPECT_TRUE(Tab().Preview()->CanPressListen());

    Fill({Song(2, folder / "gone.mp3", 90000, false)});
    Run("tap LibraryMusic/ListenButton");
    Run("wait 0.6");
    EXPECT_EQ(Text("CongratulationPopup/Discription"),
              LocalisedText::Of("audio_exist_content", std::vector<std::string>{"Song 2"}));
    Run("tap CongratulationPopup/OKButton");
    Run("wait 0.6");
    EXPECT_TRUE(Songs().songList.empty());
    EXPECT_FALSE(Shows("LibraryMusic"));
}

TEST_F(LibraryRows, ALevelThatCouldNeverEndIsRefusedAsMissingBeforeAnyLifeIsTaken) {
    Boot();
    const char* levels[] = {
        R"({"noteData":[{"posY":2},{"posY":1.5},{"posY":3}],"defaultSize":6.5})",
        R"({"noteData":[{"posY":-1},{"posY":1}],"defaultSize":6.5})",
        R"({"noteData":[{"posY":1,"size":-0.5},{"posY":2}],"defaultSize":6.5})",
        R"({"noteData":[{"posY":1},{"posY":2}],"defaultSize":-6.5})",
    };
    int id = 0;
    for (const char* level : levels) {
        Data::LibrarySongData song = Song(++id, MusicFolder() / "Long Walk.mp3", 90000, false);
        song.LevelPath = (storage / fmt::format("{}.json", id)).string();
        Files::ReplaceWhole(song.LevelPath, level);
        Fill({song});
        int lives = Player().life;
        Run("tap LibraryMusic/PlayButton");
        Run("until CongratulationPopup 20");
        EXPECT_EQ(Text("CongratulationPopup/Discription"), LocalisedText::Lookup("error_network")) << level;
        EXPECT_EQ(Screen(), ESubSys::MAINMENU_SYS) << level;
        EXPECT_EQ(Player().life, lives) << level;
        Run("wait 0.6");  // buttons ignore taps for half a second after one
        Run("tap CongratulationPopup/OKButton");
        Run("wait 1.5");  // the notice's dim fades out
        EXPECT_FALSE(Shows("Loading/Background")) << level;
    }
}

TEST_F(LibraryRows, PressingASongThatIsGoneStillEndsThePreviewOfAnother) {
    Boot();
    TempDir folder;
    auto music = [] {
        auto source = QGameCore::GetInstance().GetAudioMgr().MusicSource();
        return source && source->IsPlaying();
    };
    // The gone song's file is missing, or the song has left the record while its row still shows.
    for (bool inRecord : {true, false}) {
        SCOPED_TRACE(inRecord ? "its file is gone" : "it left the record");
        Fill({Song(1, MusicFolder() / "Long Walk.mp3", 90000, false),
              Song(2, folder / "gone.mp3", 90000, false)});
        if (!inRecord) Songs().songList.erase(Songs().songList.begin() + 1);
        // Newest first: the gone song is the first row.
        auto playing = ModelAs<LibrarySongModel>(Tab().Entry()->Adapter().Data()[1]);
        Tab().OnListenSong(playing);
        Run("wait 1.5");
        ASSERT_EQ(playing->listenStatus, ListenStatus::Play);
        ASSERT_TRUE(Tab().Preview()->IsPlaying());
        ASSERT_FALSE(music()) << "the menu's music waits for the preview";

        Run("tap LibraryMusic/ListenButton");
        Run("wait 0.6");
        EXPECT_FALSE(Tab().Preview()->IsPlaying());
        EXPECT_FALSE(bool(Tab().Preview()->Source()->Source().Clip())) << "the clip goes with the preview";
        EXPECT_EQ(playing->listenStatus, ListenStatus::Stop);
        EXPECT_TRUE(music());
        EXPECT_TRUE(Tab().Preview()->CanPressListen());
        EXPECT_EQ(Shows("CongratulationPopup/OKButton"), inRecord) << "only a song of the record tells";
        if (inRecord) {
            Run("tap CongratulationPopup/OKButton");
            Run("wait 0.6");
        }
    }
}

/// Not a check but pictures to look at: the Library tab and its dialogs, saved as
/// library-<step>-<language>.png in the temporary folder. LIBRARY_LOOK_LANGUAGE=vi shows them in Vietnamese.
TEST_F(Library, DISABLED_ShowsTheTabAndItsDialogs) {
    const char* language = std::getenv("LIBRARY_LOOK_LANGUAGE");
    std::string suffix = language ? language : "en";
    Boot("720x1280");
    if (suffix == "vi") {
        PreserveSetting::GetInstance().SetLanguage(1);
        QGameCore::GetInstance().GetSubSys<MainMenuSys>()->View()->RefreshGameLanguage();
        Run("wait 0.6");
    }
    auto shot = [&](const std::string& step) {
        Run(fmt::format("shot {}/library-{}-{}.png", fs::temp_directory_path().string(), step, suffix));
    };
    shot("empty");
    Run("tap InfoBtn");
    Run("wait 0.6");
    shot("info");
    Run("tap CollectionInfoPannel/Panel");
    Run("wait 0.6");
    OpenUpload();
    Run("tap UploadDialog/Content/UploadSong");
    Run("wait 0.6");
    shot("upload");
    PaceSongs();
    *held = 1600;
    Run("tap MakeLevelBtn");
    while (Text("ProgressDialogCollection/PercentageText") != "41%") driver->Run("stall 0.016");
    Run("wait 0.3");
    shot("progress");
    Run("tap ProgressDialogCollection/CancelBtn");
    *held = Unheld;
    Run("wait 0.6");
    shot("cancelled");
    Run("tap ProgressDialogCollection/CancelBtn");
    Run("wait 0.6");
    Run("tap MakeLevelBtn");
    Run("until CongratulationPopup/OKButton 30");
    Run("wait 0.6");
    Run("tap CongratulationPopup/OKButton");
    Run("wait 0.6");
    Run("tap LibraryMusic/ListenButton");
    Run("wait 4.2");
    shot("preview");
    Run("tap LibraryMusic/AdditionalButton");
    Run("wait 0.6");
    shot("options");
    Run("tap OptionPannel/Delete");
    Run("wait 0.6");
    shot("delete");
}

}  // namespace
}  // namespace Quenvar::Music
