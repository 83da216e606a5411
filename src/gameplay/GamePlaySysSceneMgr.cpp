/*
 * Lays a level out as rows of tiles on fixed lanes, moves the camera up past them, and runs the
 * song's audio source, the backgrounds and the gift effects. `SetScene` has to come first, since
 * the layout reads its level and camera; `GenerateSlot` then makes the lanes that `GenerateTile`
 * fills. `GenerateTile` writes per-row arrays that share one index, and tiles are made from them
 * later, when `ShowRowsFor` moves its window of rows with the camera. `ResetToContinue` rewinds
 * the same layout for another pass, while `Destroy` hands the tiles back and returns the camera to
 * its start.
 */
#include "gameplay/GamePlaySysSceneMgr.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "core/app/QGameCore.h"
#include "core/services/Constant.h"
#include "core/services/ObjectPools.h"
#include "data/tables/LocalDataManager.h"
#include "data/tables/PlayGiftConfigDataMap.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Shared.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "gameplay/GiftTile.h"
#include "gameplay/LongTile.h"
#include "gameplay/ShortTile.h"
#include "gameplay/TileTriggerController.h"

namespace Quenvar::Music {
namespace {

/// The play art is drawn at 100 reference units a world unit and rendered at two pixels a unit.
/// The backgrounds are drawn at one and a half pixels a reference unit (the other sprites at two).
constexpr float BackgroundPixelsPerUnit = 150;

constexpr std::string_view LongTilePrefab = "Prefabs/GamePlaySys/LongTile";
constexpr std::string_view ShortTilePrefab = "Prefabs/GamePlaySys/ShortTile";
constexpr std::string_view GiftPrefab = "Prefabs/GamePlaySys/Gift";
constexpr std::string_view EffectBackgroundPrefab = "Prefabs/GamePlaySys/effect_background";

/// The background of the start (0), of each star (1 to 3) and of each crown (4 to 6).
constexpr std::array<std::string_view, 7> BackgroundOfStar = {
    "Sprites/Game/background/bg_1",  "Sprites/Game/background/bg_11", "Sprites/Game/background/bg_2",
    "Sprites/Game/background/bg_21", "Sprites/Game/background/bg_3",  "Sprites/Game/background/bg_31",
    "Sprites/Game/background/bg_4"};

constexpr int GiftEffectCount = 3;
/// The tint of a tile that has been played.
constexpr int PlayedGrey = 142;
/// How long the mask takes to cover the background, and to uncover it.
constexpr float MaskFadeSeconds = (Constant::WAIT_FOR_NEXT_TURN - 1.6f) * 0.5f;

Sprite BackgroundSprite(std::string_view path) {
    return Sprites::Load(path, BackgroundPixelsPerUnit);
}

/// The tile pools of the core, once the core has made them.
ObjectPools* Pools() {
    // Without a core there are no pools, and callers fall back to making tiles from templates and
    // destroying them themselves.
    if (!QGameCore::Exists() || !QGameCore::GetInstance().GetSubSysMgr()) return nullptr;
    return &QGameCore::GetInstance().GetObjectPools();
}

Ref<TileTriggerController> ZoneNamed(SceneObject& camera, std::string_view name) {
    auto zone = camera.Find(name);
    return zone ? zone->Get<TileTriggerController>() : Ref<TileTriggerController>();
}

}  // namespace

GamePlaySysSceneMgr::GamePlaySysSceneMgr() = default;

GamePlaySysSceneMgr::~GamePlaySysSceneMgr() {
    Destroy();
}

// The move is kept outside the object and so outlives it, which is why `InitScene` and
// `ResetToContinue` set it to zero.
Vec3& GamePlaySysSceneMgr::CacheDeltaMove() {
    struct Shared {
        Vec3 move;
    };
    return Quenvar::Shared<Shared>().move;
}

// A level with no positive `defaultSize` gives 0 instead of a division by zero; the judging zone
// then falls to its 0.01 minimum height.
float GamePlaySysSceneMgr::UnitsPerSecond() const {
    return currentLevel.defaultSize > 0 ? LayoutScale / currentLevel.defaultSize : 0;
}

// The fields are set before `InitScene` runs because it reads them: the level for the zone's
// height and the gift draw, the callback for the zones.
void GamePlaySysSceneMgr::SetScene(Ref<SceneObject> container, const Level& level, int difficulty,
                                   IGamePlaySysCallback* owner) {
    rootContainer = container;
    currentLevel = level;
    difficult = difficulty;
    callback = owner;
    InitScene();
}

void GamePlaySysSceneMgr::InitScene() {
    target = SceneObject::FindAnywhere("Target");
    bgCamera = SceneObject::FindAnywhere("BGCamera");
    ingameCamera = SceneObject::FindAnywhere("InGameCamera");
    if (bgCamera) {
        if (auto found = bgCamera->Find("Background")) background = found->Get<SpriteRenderer>();
        if (auto found = bgCamera->Find("BackgroundMask")) backgroundMask = found->Get<SpriteRenderer>();
    }
    if (background) background->SetSprite(BackgroundSprite(BackgroundOfStar[0]));
    if (Templates::Exists(EffectBackgroundPrefab)) {
        auto effect = Templates::Instantiate(EffectBackgroundPrefab, bgCamera);
        changeBG = effect->GetInChildren<ParticleSystem>(true);
    }
    audioSource = std::make_unique<AudioSource>(AudioSystem::Current().GetMixer());
    // Taken before the camera moves: `CameraClimb` measures from this point, and both
    // `ResetToContinue` and `Destroy` put the camera back on it.
    pivotAnchor = ingameCamera ? ingameCamera->WorldPosition() : Vec3{};
    CacheDeltaMove() = {};
    if (ingameCamera) {
        bottomCheckCollider = ZoneNamed(*ingameCamera, "BottomCheck");
        comboCheckCollider = ZoneNamed(*ingameCamera, "ComboCheck");
        for (auto& zone : {bottomCheckCollider, comboCheckCollider})
            if (zone) zone->SetCallback(callback);
        // The judging zone reaches the same share of a second either side of the line at every speed.
        if (comboCheckCollider)
            if (auto box = comboCheckCollider->Get<BoxCollider>())
                box->SetSize({box->Size().x,
                              std::max(0.01f, 2 * PerfectWindow * UnitsPerSecond() - TimingColliderHeight)});
        giftAnims.clear();
        for (int i = 0; i < GiftEffectCount; ++i)
            if (auto effect = ingameCamera->Find(fmt::format("GiftEff{}", i)))
                if (auto player = effect->Get<ClipPlayer>()) giftAnims.push_back(player);
    }
    gifts.clear();
    int notes = int(currentLevel.noteData.size());
    for (int i = 0; i < Constant::GIFT_LIMIT && notes > 2; ++i) {
        // The upper bound is exclusive, so the first and last notes are never drawn: 10 notes give
        // 1 to 8. A repeated draw is dropped without another try, so there may be fewer than
        // `GIFT_LIMIT` gifts.
        int drawn = Random::Range(1, notes - 1);
        if (std::find(gifts.begin(), gifts.end(), drawn) == gifts.end()) gifts.push_back(drawn);
    }
    std::sort(gifts.begin(), gifts.end());
    currentGiftIndex = 0;
}

void GamePlaySysSceneMgr::ReleaseTiles() {
    for (int row = 0; row < int(tiles.size()); ++row) ReleaseRow(row);
    tiles.clear();
    passedRows.clear();
    passedUpTo = 0;
    firstShown = nextToShow = 0;
}

// Also run by the destructor, so it has to bear a second call: by then the lists are empty and the
// references are tested. Tiles go first, because `ReleaseRow` compares their parents with `slots`
// to find those that have left their lane.
void GamePlaySysSceneMgr::Destroy() {
    ReleaseTiles();
    audioSource.reset();
    // The scene may serve the next run as it is: its camera goes back to where the rows start.
    if (ingameCamera) ingameCamera->SetWorldPosition(pivotAnchor);
    for (auto& slot : slots)
        if (slot) slot->Destroy();
    slots.clear();
    giftBoxes.clear();
    temps.clear();
    rowLanes.clear();
    gifts.clear();
    giftAnims.clear();
    callback = nullptr;
    changeBG = {};
    background = {};
    backgroundMask = {};
    comboCheckCollider = {};
    bottomCheckCollider = {};
    bgCamera = {};
    ingameCamera = {};
    target = {};
    rootContainer = {};
    currentLevel = {};
}

// The camera moves through `Physics::Translate` so that the zones it carries meet the tiles on the
// way; setting the position directly is kept for rewinding.
void GamePlaySysSceneMgr::ProcessUpdate(float delta) {
    if (!ingameCamera) return;
    Vec3 before = ingameCamera->WorldPosition();
    Physics::Translate(*ingameCamera, {0, delta});
    // Records the distance really moved, not the one asked for. The camera is tested again because
    // the reference may have become empty during the move.
    CacheDeltaMove() = ingameCamera ? ingameCamera->WorldPosition() - before : Vec3{};
}

float GamePlaySysSceneMgr::CameraClimb() const {
    return ingameCamera ? ingameCamera->WorldPosition().y - pivotAnchor.y : 0;
}

// Puts the same layout back for another pass, without drawing new lanes. The camera must be back
// at its start before the last call, which works out the visible rows from the climb.
void GamePlaySysSceneMgr::ResetToContinue() {
    HideAllRows();
    // The boxes do not come back: the lanes they stood on get their blank tiles again.
    std::fill(giftLaneOfRow.begin(), giftLaneOfRow.end(), -1);
    // Every row comes again untouched: those made are reset, the rest are made fresh as they come.
    std::fill(passedRows.begin(), passedRows.end(), false);
    // Left at its old value, this would keep `ShowRowsFor` from opening the window at the first
    // row again.
    passedUpTo = 0;
    for (auto& row : tiles)
        for (auto& tile : row)
            if (tile) tile->ResetTile();
    // A plain move: the way back crosses nothing.
    if (ingameCamera) ingameCamera->SetWorldPosition(pivotAnchor);
    CacheDeltaMove() = {};
    ShowRowsFor(0);
}

// Makes one tile per lane from the stored row data, or does nothing if the row already has tiles.
// Lanes and heights come from the arrays, so a row released and made again has the same shape.
void GamePlaySysSceneMgr::MakeRow(int r) {
    auto& rowTiles = tiles[std::size_t(r)];
    if (!rowTiles.empty()) return;
    const Node& note = rowNotes[std::size_t(r)];
    int lane = rowLanes[std::size_t(r)];
    int second = rowSeconds[std::size_t(r)];
    float y = rowBottoms[std::size_t(r)];
    float h = rowTops[std::size_t(r)] - y;
    bool passed = passedRows[std::size_t(r)];
    for (int i = 0; i < Constant::TRACK_COUNT; ++i) {
        auto object = GetTileObject(note.type, i);
        if (!object) continue;
        object->SetName(fmt::format("Tile_{}_{}", r, i));
        object->SetLocalPosition({0, y, 0});
        Ref<Tile> tile = object->Get<Tile>();
        if (!tile) continue;
        tile->InitTile(note, i == lane || i == second, bgIndex, callback);
        tile->SetTileIndex(r);
        tile->SetTrackIndex(i);
        tile->SetMakeVibrate(false);
        // The two tiles of a double row name each other as partners, and only the first vibrates.
        // In row 7 with true tiles on lanes 1 and 3, `Tile_7_1` is given the name `Tile_7_3` and
        // the reverse.
        if (second >= 0 && i == lane) {
            tile->SetMakeVibrate(true);
            tile->SetParallelTileName(fmt::format("Tile_{}_{}", r, second));
        } else if (second >= 0 && i == second) {
            tile->SetParallelTileName(fmt::format("Tile_{}_{}", r, lane));
        }
        tile->AlignmentTile(h);
        if (passed && tile->TrueTile()) {
            // The camera went by this row once and the run went on: it was played. Brought back into
            // view (a revival's camera move), it stays played.
            tile->CancelCheck();
            tile->SetWasAddScore(true);
            tile->SetTileTransparent(PlayedGrey, PlayedGrey, PlayedGrey, PlayedGrey);
        }
        rowTiles.push_back(tile);
    }
}

// Makes the row if needed but does not show it. The index is not checked, so it must lie within
// the layout.
const std::vector<Ref<Tile>>& GamePlaySysSceneMgr::Row(int row) {
    MakeRow(row);
    return tiles[std::size_t(row)];
}

// Gives a row's tiles up and leaves its entry empty, which is what tells `MakeRow` to build it
// again. The lanes, heights and passed flag stay.
void GamePlaySysSceneMgr::ReleaseRow(int r) {
    auto& rowTiles = tiles[std::size_t(r)];
    if (rowTiles.empty()) return;
    ObjectPools* pools = Pools();
    for (std::size_t lane = 0; lane < rowTiles.size(); ++lane) {
        auto& tile = rowTiles[lane];
        if (!tile) continue;
        // Back to its lane first, should it still ride over the camera for a burst.
        if (lane < slots.size() && tile->Object().Parent() != slots[lane]) tile->ResetTile();
        SceneObject& object = tile->Object();
        object.SetActive(false);
        if (!pools) {
            // The `LongTile` component decides the pool, so the row's note is not needed here.
            object.Destroy();
        } else if (object.Get<LongTile>()) {
            pools->AddLongTile(tile->ObjectRef());
        } else {
            pools->AddShortTile(tile->ObjectRef());
        }
    }
    rowTiles.clear();
}

// Hiding never makes a row, it only switches off tiles that exist.
void GamePlaySysSceneMgr::ShowRow(int row, bool show) {
    if (show) MakeRow(row);
    auto& rowTiles = tiles[std::size_t(row)];
    for (std::size_t lane = 0; lane < rowTiles.size(); ++lane) {
        auto& tile = rowTiles[lane];
        if (!tile) continue;
        SceneObject& object = tile->Object();
        // A tile riding over the camera for its burst comes back by itself.
        if (lane < slots.size() && object.Parent() != slots[lane]) continue;
        // The blank tile on a gift lane stays off so that the box stands there alone; -1 matches
        // no lane, so rows without a gift show every tile.
        object.SetActive(show && int(lane) != giftLaneOfRow[std::size_t(row)]);
    }
}

// Closes the window but keeps the tiles made. `passedUpTo` is left alone, so the next
// `ShowRowsFor` does not start below it.
void GamePlaySysSceneMgr::HideAllRows() {
    for (int row = firstShown; row < nextToShow; ++row) ShowRow(row, false);
    firstShown = nextToShow = 0;
}

// Keeps the window from `firstShown` up to, not including, `nextToShow` in step with the camera.
// The range covers both the present climb and `climbTarget`, so rows are ready before a camera
// move gets there: with a reach of 10, climb 100 and target 80 give 70 to 110.
void GamePlaySysSceneMgr::ShowRowsFor(float climbTarget) {
    if (!ingameCamera || tiles.empty()) return;
    auto view = ingameCamera->Get<Camera>();
    float reach = (view ? view->OrthographicSize() : 0) + RowMargin;
    float climb = CameraClimb();
    float low = std::min(climb, climbTarget) - reach;
    float high = std::max(climb, climbTarget) + reach;
    int rows = int(tiles.size());
    // Rows are in note order, so their lower edges climb; a long row may reach past later ones.
    if (firstShown >= nextToShow) {
        // Rows already gone below the view are not made again only to go: a long gap in a song leaves
        // the window empty for many frames.
        firstShown = nextToShow = std::max(
            passedUpTo, int(std::lower_bound(rowBottoms.begin(), rowBottoms.end(), low - 20 * reach) -
                            rowBottoms.begin()));
    }
    while (nextToShow < rows && rowBottoms[std::size_t(nextToShow)] < high) ShowRow(nextToShow++, true);
    // A row appears when its bottom is under `high` but is hidden only a full reach beyond it, so
    // small camera moves do not flip it. With a reach of 10, a row at 108 shows when `high` is 110
    // and goes when `high` falls to 98.
    while (nextToShow > firstShown && rowBottoms[std::size_t(nextToShow - 1)] >= high + reach)
        ShowRow(--nextToShow, false);
    // A row wholly below the view has been played: its tiles go back to the pool for the rows to come.
    while (firstShown < nextToShow && rowTops[std::size_t(firstShown)] < low) {
        ShowRow(firstShown, false);
        ReleaseRow(firstShown);
        // The flag makes `MakeRow` build the row as already played should it come back into view.
        passedRows[std::size_t(firstShown++)] = true;
        passedUpTo = std::max(passedUpTo, firstShown);
    }
    while (firstShown > 0 && rowTops[std::size_t(firstShown - 1)] >= low - reach) ShowRow(--firstShown, true);
}

// Looks only at tiles already made, so a row the camera has not reached gives an empty reference.
// A negative index counts as 0. `exceptTrack` finds the other half of a double row: with true
// tiles on lanes 1 and 3, leaving out 1 returns the tile on 3.
Ref<Tile> GamePlaySysSceneMgr::GetTrueTile(int index, int exceptTrack) const {
    index = std::max(index, 0);
    if (index >= int(tiles.size())) return {};
    for (auto& tile : tiles[std::size_t(index)])
        if (tile && tile->TrueTile() && tile->TrackIndex() != exceptTrack) return tile;
    return {};
}

// Plays the change for star or crown 1 to 6; other values change nothing. `finish` runs at once in
// either case and does not wait for the animation.
void GamePlaySysSceneMgr::ChangeBackground(int iStar, Action finish) {
    if (iStar >= 1 && iStar < int(BackgroundOfStar.size()) && bgCamera) {
        if (auto effect = bgCamera->Find(fmt::format("bg_effect_{}", iStar))) {
            if (auto player = effect->Get<ClipPlayer>()) {
                // The view points into the constant table, so the completion callback can hold it
                // without a copy.
                std::string_view sprite = BackgroundOfStar[std::size_t(iStar)];
                // The picture fading in is loaded now, not with the scene: seven backgrounds held for a
                // whole run would cost more than the rest of it.
                Ref<SpriteRenderer> next = effect->GetInChildren<SpriteRenderer>(true);
                if (next) next->SetSprite(BackgroundSprite(sprite));
                effect->SetActive(true);
                Ref<SpriteRenderer> shown = background;
                // At the end the effect goes off and the main background takes the same picture in
                // one callback, so the old one does not show between. The effect's own sprite is
                // then emptied so that it stops holding the picture.
                player->Play(0, "animation", false, player, [effect, shown, next, sprite] {
                    effect->SetActive(false);
                    if (shown) shown->SetSprite(BackgroundSprite(sprite));
                    if (next) next->SetSprite(Sprite{});
                });
            }
        }
    }
    if (finish) finish();
}

// Swaps the picture while the mask covers it, and calls `finish` only after the mask has faded out
// again. Without a mask `finish` runs at once and the picture stays; if the mask disappears during
// the first fade, `finish` is not called.
void GamePlaySysSceneMgr::ChangeBackground(Action finish) {
    if (!backgroundMask) {
        if (finish) finish();
        return;
    }
    // The difficulty is written before a fixed 1, so 2 loads `bg_21`. The callback keeps its own
    // copy of this string, since the fade ends after the method has returned.
    std::string sprite = fmt::format("Sprites/Game/background/bg_{}1", difficult);
    Ref<SpriteRenderer> mask = backgroundMask;
    Ref<SpriteRenderer> shown = background;
    Tweens::Fade(mask, 1, MaskFadeSeconds).TieTo(this).OnComplete([mask, shown, sprite, finish] {
        if (shown) shown->SetSprite(BackgroundSprite(sprite));
        if (!mask) return;
        Tweens::Fade(mask, 0, MaskFadeSeconds).OnComplete([finish] {
            if (finish) finish();
        });
    });
}

// Plays on the first effect object that is inactive, as an active one is still busy. When all are
// busy, or the reward has no clip, nothing is shown.
void GamePlaySysSceneMgr::MakeGiftEff(Data::RewardType type, Vec3 pos) {
    std::string_view clip;
    switch (type) {
        case Data::RewardType::RewardType_Gold: clip = "gold"; break;
        case Data::RewardType::RewardType_Diamon:
        case Data::RewardType::RewardType_Energy: clip = "gem"; break;
        case Data::RewardType::RewardType_Life: clip = "heart"; break;
        default: return;
    }
    for (auto& effect : giftAnims) {
        if (!effect || effect->Object().ActiveSelf()) continue;
        // Only x and y follow the gift; the effect keeps its own depth.
        effect->Object().SetWorldPosition({pos.x, pos.y, effect->Object().WorldPosition().z});
        effect->Object().SetActive(true);
        Ref<ClipPlayer> player = effect;
        effect->Play(0, clip, false, player, [player] { player->Object().SetActive(false); });
        return;
    }
}

int GamePlaySysSceneMgr::GiftEffectsShowing() const {
    int showing = 0;
    for (auto& effect : giftAnims) showing += effect && effect->Object().ActiveSelf();
    return showing;
}

// Sends the camera to a height by a tween, not through `ProcessUpdate`, so `CacheDeltaMove` keeps
// its last value meanwhile. The starting height is noted before the tween begins.
void GamePlaySysSceneMgr::GenTileLocation(int, float fLocationY, int) {
    if (!ingameCamera) return;
    fCameraPosition = ingameCamera->WorldPosition().y;
    Tweens::MoveY(ingameCamera, fLocationY, CameraMoveBackSeconds);
    inCameraTile = fLocationY;
}

void GamePlaySysSceneMgr::MakeComboTweenLine(bool stop) {
    if (!comboCheckCollider) return;
    if (stop) {
        comboCheckCollider->StopTween();
    } else {
        comboCheckCollider->StartTween();
    }
}

void GamePlaySysSceneMgr::SetAudioClip(AudioClip clip) {
    if (audioSource) audioSource->SetClip(std::move(clip));
}

// Starts the song from its beginning, whether the source was playing or paused, with the pass's
// speed set as pitch.
void GamePlaySysSceneMgr::PlayAudio(float speed) {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->SetTime(0);
    audioSource->SetPitch(speed);
    audioSource->Play();
}

// `time` matters only on resuming, where the caller's position replaces the one the source was
// paused at.
void GamePlaySysSceneMgr::PauseAudio(bool pause, float time) {
    if (!audioSource) return;
    if (pause) {
        audioSource->Pause();
        return;
    }
    audioSource->UnPause();
    audioSource->SetTime(time);
}

void GamePlaySysSceneMgr::GenerateSlot() {
    for (auto& slot : slots)
        if (slot) slot->Destroy();
    slots.clear();
    for (int i = 0; i < Constant::TRACK_COUNT; ++i) {
        auto slot = SceneObject::Create(fmt::format("Slot_{}", i), rootContainer);
        // Lanes 0 to 3 stand at -1.5, -0.5, 0.5 and 1.5 times `OFFSET_SLOT`, evenly about the
        // container's centre.
        slot->SetLocalPosition({Constant::OFFSET_SLOT * float(i - 2) + Constant::OFFSET_SLOT * 0.5f, 0, 0});
        slots.push_back(slot);
    }
}

// Nothing is drawn here: the result is the lane two further on, wrapping round. With four tracks 0
// gives 2 and 3 gives 1, so a second tile or a box never shares or touches the row's first lane.
int GamePlaySysSceneMgr::NextRandom(int i) {
    return (i + 2) % Constant::TRACK_COUNT;
}

Ref<SceneObject> GamePlaySysSceneMgr::CreateItem(std::string_view prefab, Ref<SceneObject> parent) {
    return Templates::Instantiate(prefab, parent);
}

// Takes a tile from the pool and hangs it on its lane, or makes a hidden one from the template
// when the pool gives none. A lane outside `slots` or another note type returns empty, and
// `MakeRow` skips it.
Ref<SceneObject> GamePlaySysSceneMgr::GetTileObject(NodeType type, int lane) {
    if (lane < 0 || lane >= int(slots.size())) return {};
    if (type != NodeType::ShortTile && type != NodeType::LongTile) return {};
    bool isLong = type == NodeType::LongTile;
    Ref<SceneObject> tile;
    if (ObjectPools* pools = Pools()) {
        tile = isLong ? pools->GetLongTile() : pools->GetShortTile();
        if (tile) tile->SetParent(slots[std::size_t(lane)]);
    }
    if (!tile) {
        tile = CreateItem(isLong ? LongTilePrefab : ShortTilePrefab, slots[std::size_t(lane)]);
        tile->SetActive(false);
    }
    return tile;
}

// Rates are read as running totals in table order, the first row that reaches the draw winning.
// Rates of 50, 80 and 100 give the first row for 0 to 50, the second for 51 to 80 and the third
// for 81 to 99. With no table or no match the box gets no reward.
std::optional<Data::RewardData> GamePlaySysSceneMgr::DrawGiftReward() {
    int draw = Random::Range(0, 100);
    auto table = Data::LocalDataManager::GetLocalDataMap<Data::PlayGiftConfigDataMap>();
    if (!table) return std::nullopt;
    for (const auto& row : table->datas)
        if (row.rate >= draw) return row.reward;
    return std::nullopt;
}

// Needs the lanes from `GenerateSlot`, as boxes are hung on them without a check, and nodes in
// note order, as `ShowRowsFor` searches their lower edges. Each pass of the loop adds one entry to
// every per-row array, so the indexes stay equal. Boxes are made now, tiles later.
void GamePlaySysSceneMgr::GenerateTile(const std::vector<NodeProcesser>& nodes) {
    tiles.clear();
    temps.clear();
    rowLanes.clear();
    giftBoxes.clear();
    rowBottoms.clear();
    rowTops.clear();
    giftLaneOfRow.clear();
    rowNotes.clear();
    rowSeconds.clear();
    passedRows.assign(nodes.size(), false);
    passedUpTo = 0;
    firstShown = nextToShow = 0;
    // Drawn once for the whole layout, so all its tiles share one look, including those made again
    // later.
    bgIndex = Random::Range(1, Constant::TILE_BG_COUNT) - 1;
    tiles.reserve(nodes.size());
    rowNotes.reserve(nodes.size());
    for (std::size_t r = 0; r < nodes.size(); ++r) {
        const NodeProcesser& row = nodes[r];
        const Node& note = row.node;
        int lane = 0;
        if (temps.empty()) {
            // The first lane is never the leftmost.
            lane = Random::Range(1, Constant::TRACK_COUNT);
        } else {
            // One step left or right from the last lane laid, turning back at the edges.
            int from = temps.back();
            // The walk goes on from the second tile or the box if the last row had one. With four
            // tracks, a row on lane 1 with a box on 3 is followed by lane 2, because 3 is the
            // edge.
            int step = from == Constant::TRACK_COUNT - 1 ? -1
                       : from == 0                       ? 1
                       : Random::Range(0, 2) == 0        ? -1
                                                         : 1;
            lane = (from + step + Constant::TRACK_COUNT) % Constant::TRACK_COUNT;
        }
        temps.push_back(lane);
        rowLanes.push_back(lane);
        int second = -1;
        int giftLane = -1;
        // A double row takes precedence, so it gets no box even if `hasGift` is set.
        if (row.isDuplicate) {
            second = NextRandom(lane);
            temps.push_back(second);
        } else if (row.hasGift) {
            giftLane = NextRandom(lane);
            temps.push_back(giftLane);
        }
        float y = RowHeight(note.posY);
        float h = RowHeight(note.size);
        rowBottoms.push_back(y);
        rowTops.push_back(y + h);
        giftLaneOfRow.push_back(giftLane);
        rowNotes.push_back(note);
        rowSeconds.push_back(second);
        // The row's tiles are made as the camera comes to it.
        tiles.emplace_back();
        if (giftLane >= 0) {
            auto box = CreateItem(GiftPrefab, slots[std::size_t(giftLane)]);
            // The box sits at half the row's height and keeps the template's depth.
            box->SetLocalPosition({0, y + h / 2, box->LocalPosition().z});
            if (auto gift = box->Get<GiftTile>()) {
                gift->InitGift(DrawGiftReward(), callback);
                giftBoxes.push_back(gift);
            }
        }
    }
    // Rows show as the camera comes to them; a box stands alone on its lane.
    ShowRowsFor(0);
}

// True only when `pos` repeats the `previous` lane and the note is also close to the one before,
// in height or in lane. The first note has nothing before it and gives false.
bool GamePlaySysSceneMgr::CheckInsertNode(const Node& node, int i, int pos, int previous) const {
    if (i == 0 || pos != previous) return false;
    if (i - 1 >= int(currentLevel.noteData.size())) return false;
    const Node& before = currentLevel.noteData[std::size_t(i - 1)];
    // The distance runs between lower edges: after a note at 4 of size 1, one at 6 is still close,
    // while one at 7 goes on to the lane test.
    if (node.posY - before.posY <= 2 * before.size) return true;
    if (i - 1 >= int(rowLanes.size())) return false;
    return std::abs(pos - rowLanes[std::size_t(i - 1)]) < 2;
}

}  // namespace Quenvar::Music
