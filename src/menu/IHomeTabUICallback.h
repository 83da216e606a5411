#pragma once

namespace Quenvar::Music {

/// What the Home tab's buttons ask of the menu screen.
class IHomeTabUICallback {
public:
    virtual ~IHomeTabUICallback() = default;
    /// The main song.
    virtual void OnPlayClick() = 0;
    /// The first and the second hot song.
    virtual void OnPlayHotSongClick() = 0;
    virtual void OnPlayHotSongClick1() = 0;
    /// A song of the hot album.
    virtual void OnPlayAlbumClick() = 0;
    virtual void OnLuckyWheelClick() = 0;
    virtual void OnDailyRewardClick() = 0;
    virtual void OnWatchAdsClick() = 0;
    virtual void OnRateClick() = 0;
    virtual void OnPurchaseHotAlbum() = 0;
    virtual void OnMoreGameClick() = 0;
    virtual void OnRetryLuckyBox(bool reward, int value) = 0;
};

}  // namespace Quenvar::Music
