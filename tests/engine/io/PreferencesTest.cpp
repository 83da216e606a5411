/*
 * Writes preferences to a JSON file and reads them back through a second store, so that the values
 * checked come from the file and not from memory. The tests cover exact round trips, fallbacks for
 * missing keys and wrong types, saving on close, damaged files and text that is not UTF-8. A small
 * log collector shows whether damage was reported.
 */
#include "engine/io/Preferences.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace Quenvar {
namespace {

/// Collects the log's lines for as long as it lives.
struct LogLines {
    std::vector<std::pair<Log::Level, std::string>> lines;
    // Must stay declared after `lines`, since the sink writes there as soon as it is set. SetSink
    // hands back the sink it replaces, which the destructor restores before `lines` goes away.
    Log::Sink previous = Log::SetSink(
        [this](Log::Level level, std::string_view line) { lines.emplace_back(level, std::string(line)); });
    ~LogLines() { Log::SetSink(std::move(previous)); }

    bool Has(Log::Level level) const {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.first == level; });
    }
};

class PreferencesTest : public testing::Test {
protected:
    TempDir storage;
    std::filesystem::path file = storage / "preferences.json";
};

TEST_F(PreferencesTest, KeepsEveryKindOfValueAcrossASave) {
    // Quotes, a newline, a tab and a backslash need escaping in JSON, the emoji takes four bytes
    // in UTF-8, and the braces would matter if the text were used as a format string.
    const std::string name = "Nguyễn \"Ánh\"\n🎵\t\\ {end}";
    {
        Preferences store(file);
        store.SetString("UserID", "p-42");
        store.SetString("p-42_name ✓", name);
        store.SetInt("p-42_MusicOn", 1);
        store.SetInt("smallest", INT_MIN);
        store.SetFloat("volume", 0.1f);
        // A whole number is the hard case for a float: written as a bare 3 it could read back as
        // an int. The GetInt check below, which must give the fallback, shows that the type is
        // kept.
        store.SetFloat("whole", 3.0f);
        store.SetInt("lastdayupload", 9);
        store.DeleteKey("lastdayupload");
        ASSERT_TRUE(store.Save());
    }
    Preferences store(file);
    EXPECT_EQ(store.GetString("UserID"), "p-42");
    EXPECT_EQ(store.GetString("p-42_name ✓"), name);
    EXPECT_EQ(store.GetInt("p-42_MusicOn"), 1);
    EXPECT_EQ(store.GetInt("smallest"), INT_MIN);
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    EXPECT_EQ(store.GetFloat("whole"), 3.0f);
    EXPECT_FALSE(store.HasKey("lastdayupload"));

    // Missing keys and keys of another type read as the fallback.
    EXPECT_EQ(store.GetInt("accept-policy"), 0);
    EXPECT_EQ(store.GetInt("screen-org", 1280), 1280);
    EXPECT_EQ(store.GetInt("UserID", 5), 5);
    EXPECT_EQ(store.GetString("p-42_MusicOn", "none"), "none");
    EXPECT_EQ(store.GetInt("whole", -1), -1);
    EXPECT_TRUE(store.HasKey("whole"));
}

TEST_F(PreferencesTest, ChangesNotYetSavedAreWrittenWhenTheStoreCloses) {
    {
        Preferences store(file);
        store.SetInt("endless_mode", 1);
        ASSERT_TRUE(store.Save());
        // This change and the next come after the last Save, so only the closing of the store can
        // write them.
        store.SetString("versiongame", "1.0.1");
        store.DeleteKey("endless_mode");
    }
    Preferences store(file);
    EXPECT_EQ(store.GetString("versiongame"), "1.0.1");
    EXPECT_FALSE(store.HasKey("endless_mode"));

    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    // Another store reads the file while `store` is still open, so the deletion was written by
    // Save and not on closing.
    EXPECT_FALSE(Preferences(file).HasKey("versiongame"));
}

TEST_F(PreferencesTest, ADamagedFileReadsAsDefaultsAndIsKeptAside) {
    // An object cut short, valid JSON that is not an object, binary bytes and an empty file.
    for (std::string damaged : {"{\"UserID\": \"p-4", "[1, 2, 3]", "\x89PNG garbage", ""}) {
        SCOPED_TRACE(damaged);
        ASSERT_TRUE(Files::ReplaceWhole(file, damaged));
        LogLines log;
        {
            Preferences store(file);
            EXPECT_FALSE(store.HasKey("UserID"));
            EXPECT_TRUE(log.Has(Log::Level::Error));
            // Each round finds its own bytes here, so a new damaged copy replaces the one from the
            // round before.
            EXPECT_EQ(Files::Read(file.string() + ".damaged"), damaged);
            store.SetString("UserID", "p-5");
        }
        EXPECT_EQ(Preferences(file).GetString("UserID"), "p-5");
    }
}

TEST_F(PreferencesTest, TextThatIsNotUtf8IsKeptAsItWillReadBack) {
    {
        Preferences store(file);
        // Neither byte is valid UTF-8 where it stands. Both are replaced by U+FFFD, the bytes EF
        // BF BD, when set, so a value reads the same before and after a reload.
        store.SetString("bad\xff key", "caf\xe9");
        EXPECT_EQ(store.GetString("bad\xff key"), "caf\xEF\xBF\xBD");
    }
    Preferences store(file);
    EXPECT_EQ(store.GetString("bad\xff key"), "caf\xEF\xBF\xBD");
    // Keys are converted in the same way, so the raw and the replaced spelling lead to the same
    // entry.
    EXPECT_TRUE(store.HasKey("bad\xEF\xBF\xBD key"));
}

}  // namespace
}  // namespace Quenvar
