#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include <fmt/ranges.h>

#include "core/widgets/LocalisedText.h"
#include "data/StaticData.h"
#include "engine/host/music/SongFolder.h"
#include "engine/ui/UiImage.h"
#include "gameplay/RunGame.h"
#include "gameplay/levelgen/LevelAudio.h"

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

/// The real song, read at a pace the test sets: held before its first block until let go, and then, so
/// that the bar can be watched move, a short rest every few hundred blocks.
class PacedSource : public SampleSource {
public:
    PacedSource(std::unique_ptr<SampleSource> real, std::shared_ptr<std::atomic<bool>> held)
        : real(std::move(real)), held(std::move(held)) {}
    int SampleRate() const override { return real->SampleRate(); }
    int Channels() const override { return real->Channels(); }
    std::int64_t Frames() const override { return real->Frames(); }
    std::size_t Read(float* interleaved, std::size_t frames) override {
        while (*held) std::this_thread::sleep_for(1ms);
        if (++reads % 50 == 0) std::this_thread::sleep_for(10ms);
        return real->Read(interleaved, frames);
    }

private:
    std::unique_ptr<SampleSource> real;
    std::shared_ptr<std::atomic<bool>> held;
    int reads = 0;
};

class Library : public RunGame {
protected:
    /// Paces every song the game opens for a level from now on.
    void PaceSongs() {
        auto real = LevelAudio::Current().openFile;
        LevelAudio::Current().openFile = [real, held = held](const std::string& path,
                                                             LevelAudio::Ready ready) {
            real(path, [ready = std::move(ready), held](std::unique_ptr<SampleSource> source) {
                ready(source ? std::make_unique<PacedSource>(std::move(source), held) : nullptr);
            });
        };
    }

    std::shared_ptr<std::atomic<bool>> held = std::make_shared<std::atomic<bool>>(false);

    void Boot() {
        // A small window: the pixels are not what is looked at, and frames stay quick.
        BootToMenu({"180x320", "", {}, false, MusicFolder().string()});
        Run("wait 1.5");
        Run("tap LibraryButton");
        Run("wait 1");
    }

    Data::LibrarySongDatalist& Songs() { return Data::StaticData::Current().userLibraryData->songList; }

    /// Opens the upload list and waits for the device's songs.
    void OpenUpload() {
        Run("tap UploadButton");
        Run("until UploadDialog/Content/UploadSong 20");
        Run("wait 0.6");
    }

    /// Types into a search field, and then waits out the buttons' shared half second.
    void Search(const std::string& field, const std::string& text) {
        Run("tap " + field);
        Run("type " + text);
        Run("wait 0.6");
    }

    /// Runs frames until the notice shows, and keeps every fill of the progress bar seen on the way.
    std::vector<float> ProgressUntilNotice() {
        std::vector<float> seen;
        auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!driver->Find("CongratulationPopup/OKButton") && std::chrono::steady_clock::now() < deadline) {
            if (auto bar = driver->Find("ProgressDialogCollection/ProgressBar"))
                if (auto image = bar->Get<UiImage>();
                    image && (seen.empty() || seen.back() != image->FillAmount()))
                    seen.push_back(image->FillAmount());
            driver->Run("stall 0.016");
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
    *held = true;
    Run("tap MakeLevelBtn");
    Run("until ProgressDialogCollection/PercentageText 20");
    Run("wait 0.6");
    Run("tap ProgressDialogCollection/CancelBtn");
    *held = false;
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
    Run("tap MakeLevelBtn");
    auto fills = ProgressUntilNotice();
    EXPECT_GE(fills.size(), 3u) << "the bar moves: " << fmt::format("{}", fmt::join(fills, " "));
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end())) << "and only forward";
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

}  // namespace
}  // namespace Quenvar::Music
