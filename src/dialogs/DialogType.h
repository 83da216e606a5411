#pragma once

#include <cstdint>

namespace Quenvar::Music {

/// Every dialog the manager holds, one object each. The values are stored, so they never change; 9 is
/// no dialog.
enum class DialogType : std::int32_t {
    CongratulationDialog = 0,
    ConfirmDialog = 1,
    RateDialog = 2,
    AdsDialog = 3,
    AlbumDialog = 4,
    DailyDialog = 5,
    InfoDialog = 6,
    LanguageDialog = 7,
    LevelUpDialog = 8,
    LibraryOptionDialog = 10,
    YoutubeOptionDialog = 11,
    ProgressDialog = 12,
    UploadDialog = 13,
    WheelDialog = 14,
    RetryDialog = 15,
    CollectionInfoDialog = 16,
    YoutubeInfoDialog = 17,
    BuyLifeDialog = 18,
    StoreDialog = 19,
    LuckyDialog = 20,
    ReviveDialog = 21,
    LuckyDialogResult = 22,
    PlayBuyDialog = 23,
};

}  // namespace Quenvar::Music
