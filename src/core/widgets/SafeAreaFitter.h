#pragma once

#include <functional>
#include <optional>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Quenvar::Music {

/// The common part of the panels that keep clear of a notch or rounded corners: each looks at the
/// screen's safe area when it starts and every frame after, and refits its panel when the area has
/// changed, as it does when the window is resized or the device turns. The safe area is in screen pixels
/// from the lower left; a host that reports none (the desktop) has the whole window as its safe area.
class SafeAreaFitter : public Component {
public:
    /// Where the device's safe area comes from; none for the whole window.
    using Source = std::function<std::optional<Rect>()>;
    static void SetSafeAreaSource(Source source);

    /// The screen's safe area now.
    static Rect GetSafeArea();
    /// Refits the panel when the safe area differs from the one last applied.
    void Refresh();
    virtual void ApplySafeArea(Rect r) = 0;

    Rect LastSafeArea() const { return lastSafeArea; }

protected:
    SafeAreaFitter();
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;

    RectTransform& Panel() const { return *panel; }
    /// The screen in pixels, as floats.
    static Vec2 ScreenSize();
    void Applied(Rect r) { lastSafeArea = r; }

private:
    Ref<RectTransform> panel;
    Rect lastSafeArea;
};

}  // namespace Quenvar::Music
