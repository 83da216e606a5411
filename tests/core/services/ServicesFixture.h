#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "core/services/GameResourceMgr.h"
#include "engine/host/Settings.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/scene/Template.h"
#include "support/FakeHost.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "support/WritePackage.h"

namespace Quenvar::Music {

/// A game's content in fresh folders: built-in resources and packages, and the storage folder with its
/// downloaded packages. The resource manager runs its routines on frames of 1/60 s.
class ServicesFixture : public EngineFixture, public testing::Test {
protected:
    TempDir assets;
    TempDir storage;
    Settings saved = Settings::Current();
    GameResourceMgr resources{[](Routine routine) { Routines::Start(Owner::Forever(), routine); }};

    ServicesFixture() {
        Settings::Current().Set("ASSETS_DIR", assets.Path().string());
        Settings::Current().Set("DATA_DIR", storage.Path().string());
        Templates::Forget();
    }
    ~ServicesFixture() override {
        Settings::Current() = saved;
        Templates::Forget();
    }

    std::filesystem::path Resources() const { return assets / "Resources"; }
    std::filesystem::path BuiltIn() const { return assets / "StreamingAssets"; }
    std::filesystem::path Downloaded() const { return storage / "HttpAssets"; }

    static void Write(const std::filesystem::path& file, std::string_view bytes) {
        ASSERT_TRUE(Files::ReplaceWhole(file, bytes)) << file;
    }
    static std::string Read(const std::filesystem::path& file) {
        auto bytes = Files::Read(file);
        if (!bytes) throw std::runtime_error("cannot read " + file.string());
        return *bytes;
    }

    /// The bytes of a PNG of one colour, `size` pixels square, so that pictures can be told apart by size.
    std::string Png(int size) const {
        Image image(size, size);
        for (std::size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = 0xFF;
        auto file = assets / "made.png";
        if (!image.SavePng(file)) throw std::runtime_error("cannot write a picture");
        return Read(file);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::RunFrame(1.0 / 60);
    }
    /// Frames until `done`, for replies from another thread. The bound is for a hang only: a loaded
    /// machine can take seconds to decode a clip on its thread.
    template <class Done>
    void FramesUntil(Done done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Engine::RunFrame(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

}  // namespace Quenvar::Music
