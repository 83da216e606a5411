#include "dialogs/RewardFlight.h"

#include <cmath>
#include <memory>

#include "core/services/PubMethodTemplates.h"
#include "core/services/QGCommonFunc.h"
#include "dialogs/DialogParts.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace Quenvar::Music::RewardFlight {
namespace {

constexpr float IconSize = 60;
/// How far the burst throws the icons, nearest and farthest.
constexpr float BurstNear = 60;
constexpr float BurstFar = 120;
/// Turns between one icon's direction and the next, so that the burst spreads evenly with no random
/// numbers taken from the game's seeded sequence.
constexpr float GoldenTurn = 2.39996f;
/// Where the icons land without a counter: this far below the top of the layer.
constexpr float TopInset = 64;

/// The point of interface space as a position under `layer`, whose children are anchored at its middle.
Vec2 Under(const RectTransform& layer, Vec2 world) {
    return layer.ScreenToLocal(world) - layer.GetRect().Center();
}

Vec2 Target(Data::RewardType type, const RectTransform& layer) {
    std::string_view counter = type == Data::RewardType::RewardType_Gold     ? "GoldCounter"
                               : type == Data::RewardType::RewardType_Diamon ? "DiamonCounter"
                               : type == Data::RewardType::RewardType_Life   ? "LifeCounter"
                                                                             : "";
    if (!counter.empty())
        if (auto found = QGCommonFunc::GetGameObjectByName(DialogParts::UiParent(), counter);
            found && found->ActiveInHierarchy()) {
            auto icon = QGCommonFunc::GetGameObjectByName(found, "Icon");
            if (RectTransform* rect = RectTransform::On(icon ? *icon : *found))
                return Under(layer, rect->WorldRect().Center());
        }
    Rect area = layer.GetRect();
    return Vec2{0, area.height / 2 - TopInset};
}

void Place(const Ref<SceneObject>& icon, Vec2 at) {
    if (icon) RectTransform::Of(*icon).SetAnchoredPosition(at);
}

}  // namespace

void Fly(Ref<SceneObject> layer, Ref<SceneObject> from, Data::RewardType type, Action landed) {
    Sprite sprite = PubMethod::GetRewardIcon(type);
    RectTransform* layerRect = layer ? RectTransform::On(*layer) : nullptr;
    RectTransform* fromRect = from ? RectTransform::On(*from) : nullptr;
    if (!sprite || !layerRect || !fromRect) {
        if (landed) landed();
        return;
    }
    Vec2 start = Under(*layerRect, fromRect->WorldRect().Center());
    Vec2 end = Target(type, *layerRect);

    // One holder over the whole layer, last so it draws over everything else on it.
    auto flight = SceneObject::Create("RewardFlight", layer);
    RectTransform::Of(*flight).Fill();
    auto remaining = std::make_shared<int>(IconCount);
    auto first = std::make_shared<Action>(std::move(landed));
    for (int i = 0; i < IconCount; ++i) {
        auto icon = SceneObject::Create("Icon", flight);
        RectTransform& rect = RectTransform::Of(*icon);
        rect.SetSizeDelta({IconSize, IconSize});
        rect.SetAnchoredPosition(start);
        auto image = icon->Add<UiImage>();
        image->SetSprite(sprite);
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        icon->SetLocalScale({0.3f, 0.3f});

        float angle = float(i) * GoldenTurn;
        float reach = BurstNear + (BurstFar - BurstNear) * float(i % 3) / 2;
        Vec2 out = start + Vec2{std::cos(angle), std::sin(angle)} * reach;
        float leave = BurstSeconds + float(i) * Stagger;
        Tweens::Value(icon, 0, 1, BurstSeconds,
                      [icon, start, out](float t) { Place(icon, Lerp(start, out, t)); })
            .SetEase(Ease::OutCubic)
            .SetRealTime();
        Tweens::Scale(icon, {1, 1}, BurstSeconds).SetEase(Ease::OutBack).SetRealTime();
        Tweens::Scale(icon, {0.6f, 0.6f}, FlySeconds).SetDelay(leave).SetEase(Ease::InQuad).SetRealTime();
        Tweens::Value(icon, 0, 1, FlySeconds, [icon, out, end](float t) { Place(icon, Lerp(out, end, t)); })
            .SetDelay(leave)
            .SetEase(Ease::InCubic)
            .SetRealTime()
            .OnComplete([icon, flight, remaining, first] {
                if (*first) std::exchange(*first, {})();
                if (icon) icon->Destroy();
                if (--*remaining == 0 && flight) flight->Destroy();
            });
    }
}

}  // namespace Quenvar::Music::RewardFlight
