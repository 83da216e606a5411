#include "engine/host/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioClock.h"

namespace Quenvar {
namespace {

/// Sets SDL's audio driver for as long as it lives.
struct AudioDriver {
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (previous)
            setenv("SDL_AUDIODRIVER", previous->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
    std::optional<std::string> previous;
};

TEST(SdlAudioDevice, WithNoDeviceThatKeepsTimeTheOpenFailsAndTheGameRunsOnTheSystemClock) {
    // SDL's dummy driver starts, but runs up to 13% fast: no clock. A driver that does not exist fails.
    for (const char* driver : {"dummy", "no-such-driver"}) {
        AudioDriver use(driver);
        SdlAudioDevice device;
        bool pulled = false;
        EXPECT_FALSE(device.Open(48000, 2, [&](float*, int) { pulled = true; })) << driver;
        EXPECT_FALSE(device.IsOpen());
        EXPECT_FALSE(device.Reading());
        AudioClock clock;
        EXPECT_EQ(clock.Advance(0.25, device.Reading()), 0.25);
        EXPECT_FALSE(pulled);
    }
}

}  // namespace
}  // namespace Quenvar
