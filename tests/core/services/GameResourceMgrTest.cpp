/*
 * Checks where the resource manager finds an asset, what it keeps in its cache, and whether an
 * answer comes inside the call or some frames later. Each test writes loose files or packages into
 * fresh folders, asks for them, then often changes or removes the file and asks again, so that the
 * second answer shows whether the cache or the disk was used. Answers that take time arrive only
 * while the test runs frames. Which callback is called matters as much as what it gets: a failure,
 * an empty result and silence are different outcomes.
 */
#include "core/services/GameResourceMgr.h"

#include "core/services/ServicesFixture.h"
#include "engine/audio/TestTones.h"

namespace Quenvar::Music {
namespace {

using ResourceMgr = ServicesFixture;

// The prefab and the picture share one path without extension. The cache key puts a prefix for the
// kind before that path, "prefab_" or "image_", and this keeps the two from replacing each other.
TEST_F(ResourceMgr, KeepsEachKindUnderItsOwnKeyAndLoadsItOnce) {
    Write(Resources() / "Prefabs/Star.xml", R"(<Object name="Star"/>)");
    Write(Resources() / "Prefabs/Star.png", Png(4));

    ASSERT_EQ(resources.GetResourceByPath<Prefab>("Prefabs/Star"), Prefab{"Prefabs/Star"});
    ASSERT_TRUE(resources.GetResourceByPath<Sprite>("Prefabs/Star"));
    EXPECT_TRUE(resources.GetCacheResourceByKey<Prefab>("prefab_Prefabs/Star"));
    EXPECT_TRUE(resources.GetCacheResourceByKey<Sprite>("image_Prefabs/Star"));
    EXPECT_FALSE(resources.GetCacheResourceByKey<Sprite>("prefab_Prefabs/Star")) << "a key holds one kind";
    EXPECT_EQ(resources.GetResourceByPath<Prefab>("Prefabs/Star")->Instantiate()->Name(), "Star");

    // Loaded once: the file is no longer looked at.
    std::filesystem::remove(Resources() / "Prefabs/Star.xml");
    EXPECT_TRUE(resources.GetResourceByPath<Prefab>("Prefabs/Star"));

    // A missing one is looked for again on the next request.
    EXPECT_FALSE(resources.GetResourceByPath<TextAsset>("Texts/Later"));
    Write(Resources() / "Texts/Later.txt", "here now");
    EXPECT_EQ(resources.GetResourceByPath<TextAsset>("Texts/Later")->bytes, "here now");

    // An empty path, one that climbs out of the content folder and an absolute one all give
    // nothing.
    for (std::string_view path : {"", "../outside", "/etc/hostname"})
        EXPECT_FALSE(resources.GetResourceByPath<TextAsset>(path)) << path;
}

// `found` tells whether the package file is there and `text` whether it could be read. An absent
// package has found false; a damaged one, or one without shopconfig.txt, has found true and no
// text. A downloaded copy never stands in for the built-in one, nor the other way round, so a
// caller has to choose between them itself.
TEST_F(ResourceMgr, EachCopyOfATableAnswersForItself) {
    using Data::TableCopy;
    auto text = [&](TableCopy copy) { return resources.LoadConfigText("shopconfig", copy).text; };
    EXPECT_FALSE(resources.LoadConfigText("shopconfig", TableCopy::BuiltIn).found);
    WritePackage(BuiltIn() / "configs/shopconfig", {{"shopconfig.txt", "built-in"}});
    EXPECT_EQ(text(TableCopy::BuiltIn), "built-in");
    EXPECT_FALSE(resources.LoadConfigText("shopconfig", TableCopy::Downloaded).found);
    WritePackage(Downloaded() / "configs/shopconfig", {{"shopconfig.txt", "downloaded"}});
    EXPECT_EQ(text(TableCopy::Downloaded), "downloaded");
    EXPECT_EQ(text(TableCopy::BuiltIn), "built-in");

    // A package that is damaged, or lacks its text, is there but gives nothing.
    Write(Downloaded() / "configs/shopconfig", "not a zip");
    EXPECT_TRUE(resources.LoadConfigText("shopconfig", TableCopy::Downloaded).found);
    EXPECT_EQ(text(TableCopy::Downloaded), std::nullopt);
    WritePackage(Downloaded() / "configs/shopconfig", {{"other.txt", "x"}});
    EXPECT_EQ(text(TableCopy::Downloaded), std::nullopt);

    int failed = 0;
    // The last argument is true for assets that come from packages and false for a file given by
    // its full path. No frame runs before the check below, so a missing package reports its
    // failure inside the call.
    resources.GetResourceByPath<TextAsset>(
        Owner::Forever(), "configs/nowhere", {}, [](auto) { FAIL() << "nothing to load"; }, [&] { ++failed; },
        true);
    EXPECT_EQ(failed, 1);
}

TEST_F(ResourceMgr, ACachedAssetComesAfterTwentyProgressStepsOrAtOnce) {
    WritePackage(BuiltIn() / "images/songs/cover", {{"cover.png", Png(4)}});
    std::optional<Sprite> first;
    resources.GetResourceByPath<Sprite>(
        Owner::Forever(), "images/songs/cover", {}, [&](std::optional<Sprite> got) { first = got; }, {},
        true);
    ASSERT_TRUE(first) << "with no progress to show, it comes in the same frame";
    ASSERT_TRUE(resources.GetCacheResourceByKey<Sprite>("image_images/songs/cover"));

    std::vector<float> progress;
    std::optional<Sprite> second;
    // The only difference from the first request is the progress callback, and it is what makes a
    // cached asset take its time.
    resources.GetResourceByPath<Sprite>(
        Owner::Forever(), "images/songs/cover", [&](float value) { progress.push_back(value); },
        [&](std::optional<Sprite> got) { second = got; }, {}, true);
    // Nineteen frames give twenty values, so one step comes without a frame of its own. The values
    // run from 0.05 up to 1, and the sprite follows on the twentieth frame, after the last step
    // has been shown.
    Frames(19);
    ASSERT_EQ(progress.size(), 20u);
    for (std::size_t i = 0; i < progress.size(); ++i) EXPECT_NEAR(progress[i], 0.05 * double(i + 1), 1e-5);
    EXPECT_FALSE(second);
    Frames(1);
    EXPECT_EQ(second, first);
}

// The two recordings differ in their channel count, so replacing the package under the same path
// shows which one was read: 2 channels first, then 1. A cached clip would still answer 2.
TEST_F(ResourceMgr, SoundsFromPackagesAreReadAgainOnEveryRequest) {
    auto load = [&] {
        std::optional<AudioClip> clip;
        resources.GetResourceByPath<AudioClip>(
            Owner::Forever(), "levels/7", {}, [&](std::optional<AudioClip> got) { clip = got; }, {}, true);
        return clip;
    };
    WritePackage(BuiltIn() / "levels/7", {{"7.ogg", Read(TestTones::Get().Ogg())}});
    ASSERT_EQ(load()->Channels(), 2);
    WritePackage(BuiltIn() / "levels/7", {{"7.ogg", Read(TestTones::Get().MonoOgg())}});
    EXPECT_EQ(load()->Channels(), 1);
    EXPECT_FALSE(resources.GetCacheResourceByKey<AudioClip>("audio_levels/7"));
}

TEST_F(ResourceMgr, ALocalSoundMustBeAnMp3ThatDecodes) {
    std::vector<std::string> notices;
    resources.hooks.audioNotSupported = [&](const std::string& extension) { notices.push_back(extension); };
    std::filesystem::copy_file(TestTones::Get().Mp3(), storage / "song.mp3");
    std::filesystem::copy_file(TestTones::Get().Mp3(), storage / "song.MP3");
    std::filesystem::copy_file(TestTones::Get().Ogg(), storage / "song.ogg");
    // The right extension on bytes that are no sound: this gets past the check of the name and
    // fails only in decoding.
    Write(storage / "damaged.mp3", std::string(4000, 'x'));

    struct Case {
        std::string file;
        const char* outcome;
    };
    // The extension is compared with its case, so song.MP3 is turned away although its bytes equal
    // those of song.mp3. An unsupported extension raises the notice, while a file that is missing
    // or does not decode calls the failure callback.
    const Case cases[] = {
        {"song.mp3", "clip"},      {"song.MP3", "notice"},    {"song.ogg", "notice"},
        {"damaged.mp3", "failed"}, {"missing.mp3", "failed"},
    };
    for (const Case& test : cases) {
        notices.clear();
        std::string outcome = "none";
        resources.GetResourceByPath<AudioClip>(
            Owner::Forever(), (storage / test.file).string(), {},
            [&](std::optional<AudioClip> clip) { outcome = clip ? "clip" : "empty"; },
            [&] { outcome = "failed"; }, false);
        EXPECT_EQ(outcome, "none") << test.file << ": the file is read over a frame";
        Frames(1);
        // A notice overrides whatever the callbacks reported, so these cases say nothing about
        // whether a callback came as well.
        if (!notices.empty()) outcome = "notice";
        EXPECT_EQ(outcome, test.outcome) << test.file;
    }
    // No frame runs before the check, so the notice comes inside the call, and it carries the
    // extension with its dot. All three callbacks may be left empty here.
    resources.GetResourceByPath<AudioClip>(Owner::Forever(), (storage / "song.ogg").string(), {}, {}, {},
                                           false);
    EXPECT_EQ(notices, std::vector<std::string>{".ogg"});
}

TEST_F(ResourceMgr, ALoadWhoseOwnerIsGoneCallsNothing) {
    std::filesystem::copy_file(TestTones::Get().Mp3(), storage / "song.mp3");
    WritePackage(BuiltIn() / "levels/7", {{"7.ogg", Read(TestTones::Get().Ogg())}, {"7.json", "{}"}});
    auto view = SceneObject::Create("View");
    int called = 0;
    resources.GetResourceByPath<AudioClip>(
        view, (storage / "song.mp3").string(), [&](float) { ++called; }, [&](auto) { ++called; },
        [&] { ++called; }, false);
    resources.GetGamePlayResourceAsync(
        view, "levels/7", {}, [&](auto, auto) { ++called; }, [&] { ++called; });
    // Progress may already have been reported while the view was alive, so only calls made after
    // its destruction count against the test.
    int progressSoFar = called;
    view->Destroy();
    Frames(30);
    EXPECT_EQ(called, progressSoFar);
}

}  // namespace
}  // namespace Quenvar::Music
