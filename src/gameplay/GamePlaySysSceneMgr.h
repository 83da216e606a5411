#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/level/Level.h"
#include "data/tables/RewardData.h"
#include "data/tables/RewardType.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "gameplay/NodeProcesser.h"

namespace Quenvar {
class AudioSource;
class ClipPlayer;
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
}  // namespace Quenvar

namespace Quenvar::Music {

class GiftTile;
class IGamePlaySysCallback;
class Tile;
class TileTriggerController;

/// The play scene of one run: it binds the objects of "GameScene", lays the level's rows out in four
/// lanes, climbs the play camera up them, plays the song, changes the background as stars and crowns come,
/// plays the gift effects, and puts the rows back for each endless pass.
///
/// The rows stand still; only the play camera moves, with the two zones under it. The camera's climb is
/// swept, so no tile crosses a zone unreported however long a frame is; its jump back for a new pass is a
/// plain move, which reports nothing.
class GamePlaySysSceneMgr : public Tracked {
public:
    /// World units per layout step, over the level's size scale (see `UnitsPerSecond`).
    static constexpr float LayoutScale = 4.9f * 0.92f / 0.05f;
    /// How far from the beat, in song seconds either way, a tap is Perfect: the judging zone's reach.
    static constexpr float PerfectWindow = 0.1f;
    /// The height of a tile's timing collider, a thin line on its lower edge.
    static constexpr float TimingColliderHeight = 0.02f;
    static constexpr float CameraMoveBackSeconds = 1.0f;

    GamePlaySysSceneMgr();
    ~GamePlaySysSceneMgr() override;

    /// Binds the scene around `rootContainer`, the rows' container.
    void SetScene(Ref<SceneObject> rootContainer, const Level& level, int difficult,
                  IGamePlaySysCallback* callback);
    /// Gives the tiles back to their pool, drops the gift boxes and forgets the scene.
    void Destroy();
    /// Returns the tiles to their pool now, ahead of the scene's unloading.
    void ReleaseTiles();

    /// Climbs the camera by `delta` units, sweeping the zones.
    void ProcessUpdate(float delta);
    /// Shows the rows that the view meets while the camera climbs from where it is to `climbTarget` (in
    /// units above its start), and hides the rest. A long level is many rows, and a frame costs what is
    /// on screen: rows come in a little before the view reaches them, so a climb sweeps every row it
    /// crosses, and go once they are wholly below the bottom zone.
    void ShowRowsFor(float climbTarget);
    /// How far beyond the view rows are kept.
    static constexpr float RowMargin = 2;
    /// Every tile back to untouched and the camera back to its start, for a new pass.
    void ResetToContinue();
    /// The first true tile of row `index` not on lane `exceptTrack` (-1 excepts none); a negative index
    /// reads row 0.
    Ref<Tile> GetTrueTile(int index, int exceptTrack) const;

    /// The background of a new star (1 to 3) or crown (4 to 6), through its change effect; `finish` is
    /// called at once.
    void ChangeBackground(int iStar, Action finish);
    /// The background of the song's difficulty, faded through the mask.
    void ChangeBackground(Action finish);
    /// Plays the effect of an opened gift's reward at `pos`, on the first of the three effects that is free.
    void MakeGiftEff(Data::RewardType type, Vec3 pos);
    /// Moves the camera back in a second so that a revived row is in view.
    void GenTileLocation(int index, float fLocationY, int exceptTrack);
    /// Starts (false) or stops (true) the judging line's pulse.
    void MakeComboTweenLine(bool stop);

    void SetAudioClip(AudioClip clip);
    /// The song from its start at `speed`.
    void PlayAudio(float speed);
    /// Pauses, or goes on from `time` song seconds.
    void PauseAudio(bool pause, float time);

    float InCameraTile() const { return inCameraTile; }
    float CameraPosition() const { return fCameraPosition; }

    // Layout.
    void GenerateSlot();
    void GenerateTile(const std::vector<NodeProcesser>& nodes);
    /// The lane two lanes away.
    static int NextRandom(int i);
    Ref<SceneObject> GetTileObject(NodeType type, int lane);
    Ref<SceneObject> CreateItem(std::string_view prefab, Ref<SceneObject> parent);
    bool CheckInsertNode(const Node& node, int i, int pos, int previous) const;
    /// The reward of a new gift box: the first row of the gift table whose rate reaches a draw of 0 to 99.
    static std::optional<Data::RewardData> DrawGiftReward();

    /// World units that the camera climbs per song second; a row of note position p is p times this above
    /// the first, and the camera reaches it after p seconds of song.
    float UnitsPerSecond() const;
    /// The height of a row whose note is at `posY` song seconds, and of a tile `size` seconds long.
    float RowHeight(float posY) const { return posY * UnitsPerSecond(); }

    /// The camera's movement in the last frame.
    static Vec3& CacheDeltaMove();

    Ref<SceneObject> PlayCamera() const { return ingameCamera; }
    Vec3 PivotAnchor() const { return pivotAnchor; }
    /// The camera's climb since its start, in world units.
    float CameraClimb() const;
    AudioSource* Audio() const { return audioSource.get(); }
    Ref<SpriteRenderer> Background() const { return background; }
    Ref<TileTriggerController> ComboCheck() const { return comboCheckCollider; }
    Ref<TileTriggerController> BottomCheck() const { return bottomCheckCollider; }
    /// Each row's four tiles in lane order, for the rows made so far; the others are empty. A row's tiles
    /// are made as the camera comes near it and go back to the pool once it is wholly below the view.
    const std::vector<std::vector<Ref<Tile>>>& Tiles() const { return tiles; }
    /// Row `row`'s four tiles, made now if the camera has not come to it yet (they then wait hidden).
    const std::vector<Ref<Tile>>& Row(int row);
    int RowCount() const { return int(tiles.size()); }
    const std::vector<Ref<GiftTile>>& GiftBoxes() const { return giftBoxes; }
    const std::vector<int>& Temps() const { return temps; }
    /// The true lane of each row, in row order.
    const std::vector<int>& RowLanes() const { return rowLanes; }
    const std::vector<int>& Gifts() const { return gifts; }
    /// Rows shown now: from the first to one before the second.
    std::pair<int, int> ShownRows() const { return {firstShown, nextToShow}; }
    int BgIndex() const { return bgIndex; }
    int GiftEffectsShowing() const;

private:
    void InitScene();
    void ShowRow(int row, bool show);
    /// Makes the tiles of a row, as the camera comes to it.
    void MakeRow(int row);
    /// Gives a row's tiles back to the pool.
    void ReleaseRow(int row);
    void HideAllRows();

    std::unique_ptr<AudioSource> audioSource;
    Ref<SceneObject> rootContainer;
    Ref<SceneObject> bgCamera;
    Ref<SceneObject> ingameCamera;
    Ref<SceneObject> target;
    Level currentLevel;
    int difficult = 0;
    std::vector<Ref<SceneObject>> slots;
    std::vector<std::vector<Ref<Tile>>> tiles;
    std::vector<int> temps;
    std::vector<int> rowLanes;
    std::vector<Ref<GiftTile>> giftBoxes;
    Vec3 pivotAnchor;
    std::vector<int> gifts;
    int currentGiftIndex = 0;
    Ref<SpriteRenderer> background;
    Ref<SpriteRenderer> backgroundMask;
    Ref<TileTriggerController> comboCheckCollider;
    Ref<TileTriggerController> bottomCheckCollider;
    std::vector<Ref<ClipPlayer>> giftAnims;
    float inCameraTile = 0;
    float fCameraPosition = 0;
    IGamePlaySysCallback* callback = nullptr;
    Ref<ParticleSystem> changeBG;
    int bgIndex = 0;
    /// Each row's lower and upper edge, its gift's lane (or -1), and the window of rows shown.
    std::vector<float> rowBottoms;
    std::vector<float> rowTops;
    std::vector<int> giftLaneOfRow;
    /// Each row's note and its second lane (or -1), which its tiles are made from.
    std::vector<Node> rowNotes;
    std::vector<int> rowSeconds;
    /// Rows that went wholly below the view in this pass.
    std::vector<bool> passedRows;
    /// Rows before this one have all gone below the view in this pass.
    int passedUpTo = 0;
    int firstShown = 0;
    int nextToShow = 0;
};

}  // namespace Quenvar::Music
