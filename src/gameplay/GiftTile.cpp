/*
 * Answers a tap on a gift box: the box leaves its row for the camera, flies up and plays its
 * opening clip if it has one; Opened then reports the reward and returns the box, hidden, to its
 * row. `opening` stays set until then, so a second tap is ignored.
 */
#include "gameplay/GiftTile.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/GamePlaySys.h"
#include "gameplay/IGamePlaySysCallback.h"

namespace Quenvar::Music {

void GiftTile::Awake() {
    content = Object().Find("Content");
    anim = Object().Get<ClipPlayer>();
    TapCollider = Object().Get<Collider>();
}

void GiftTile::InitGift(std::optional<Data::RewardData> reward, IGamePlaySysCallback* owner) {
    giftReward = reward;
    callback = owner;
}

void GiftTile::OnPointerDown(const PointerHit&) {
    if (GamePlaySys::currentState != GamePlayState::Play || opening) return;
    Camera* camera = Camera::Main();
    if (!camera) return;
    opening = true;
    homeParent = Object().Parent();
    homePosition = Object().LocalPosition();
    // On the camera, the flight keeps its course on the screen while the camera climbs.
    Object().SetParent(camera->ObjectRef(), true);
    if (TapCollider) TapCollider->SetEnabled(false);
    // Measured from the view's centre: with an orthographic size of 10 the box stops at 6.
    Vec3 up{0, camera->OrthographicSize() - FlyBelowTop, Object().LocalPosition().z};
    Tweens::Move(ObjectRef(), up, FlySeconds).SetEase(Ease::OutQuad).TieTo(this).OnComplete([this] {
        if (anim && anim->Find("disappear")) {
            anim->Play(0, "disappear", false, this, [this] { Opened(); });
        } else {
            Opened();
        }
    });
}

void GiftTile::Opened() {
    // Read before the box goes back to its row, so the callback gets the place where it opened.
    Vec3 at = Object().WorldPosition();
    opening = false;
    if (callback) callback->OnOpenGift(true, giftReward, at);
    Object().SetParent(homeParent);
    Object().SetLocalPosition({homePosition.x, homePosition.y, 0});
    if (anim && anim->Find("idle")) anim->Play(0, "idle", true);
    Object().SetActive(false);
    if (TapCollider) TapCollider->SetEnabled(true);
}

}  // namespace Quenvar::Music
