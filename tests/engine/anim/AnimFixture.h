#pragma once

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/anim/Faded.h"
#include "engine/render/Tinted.h"
#include "engine/scene/Component.h"
#include "support/FakeHost.h"

namespace Quenvar {

/// Something drawn in a colour, as a sprite is.
struct Swatch : Component, Tinted {
    Color colour = Color::White();
    Color Tint() const override { return colour; }
    void SetTint(Color c) override { colour = c; }
};

/// A panel's alpha, as the interface's groups have.
struct Panel : Component, Faded {
    float alpha = 1;
    float Alpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

struct AnimTest : EngineFixture, testing::Test {
    /// Whole frames of 1/60 s, so that times land where the test says.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::RunFrame(1.0 / 60);
    }
};

}  // namespace Quenvar
