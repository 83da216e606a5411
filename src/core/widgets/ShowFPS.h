#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Quenvar {
class Label;
}

namespace Quenvar::Music {

/// A debugging overlay wherever a scene places it: the frame rate in the top left corner (green above
/// 50, yellow above 25, red below), the game's version under it, and the process's memory in the top
/// right corner. The rate is measured over `updateInterval` seconds of real time, so a slowed game
/// still shows how fast it draws. The overlay is drawn over everything, in screen pixels.
///
///     <Object name="Debug"><ShowFPS/></Object>
class ShowFPS : public Component {
public:
    /// One label of the overlay: where it stands, in screen pixels from the top left.
    struct Place {
        float x, y, width, height;
    };

    ShowFPS();
    ~ShowFPS() override;

    /// `curSize` bytes as megabytes with two decimals: "12.50MB".
    static std::string GetMemoryMB(long curSize);
    /// The colour of the rate: green above 50, yellow above 25, red at 25 or below.
    static Color RateColour(float fps);

    float Fps() const { return fps; }
    Ref<Label> FpsLabel() const { return labels[Rate]; }
    Ref<Label> VersionLabel() const { return labels[Version]; }
    Ref<Label> MemoryLabel() const { return labels[Memory]; }

protected:
    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    enum LabelIndex { Memory, Version, Rate, LabelCount };

    /// The memory figures with their names, one to a line.
    static std::string MemoryLines();
    void Draw();
    void PlaceLabel(LabelIndex index, Place place);

    float updateInterval = 0.5f;
    float lastInterval = 0;
    std::int32_t frames = 0;
    float fps = 0;
    std::uint64_t startFrame = 0;
    Ref<SceneObject> overlay;
    std::array<Ref<Label>, LabelCount> labels;
};

}  // namespace Quenvar::Music
