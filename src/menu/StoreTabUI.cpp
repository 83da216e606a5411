/*
 * Runs one store page over objects found by name: the constructor collects the row boxes, page
 * buttons and banners, and RefreshStoreTab fills them with the rows of one kind of goods. A button
 * tap only reports its type to the callback, so the page changes when RefreshStoreTab is next
 * called. Row boxes reach SetTimeDown through the function that AddBox hands them, and all of them
 * share the page's single timer.
 */
#include "menu/StoreTabUI.h"

#include <fmt/format.h>

#include "core/services/QGCommonFunc.h"
#include "core/services/TimerHelper.h"
#include "engine/math/Color.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "menu/IStoreTabUICallback.h"
#include "menu/MenuLinks.h"

namespace Quenvar::Music {
namespace {

/// A page button's label: white when its page shows, magenta otherwise.
const Color SelectedText = Color::White();
const Color IdleText{210.0f / 255, 75.0f / 255, 244.0f / 255, 1};

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

StoreTabUI::Names StoreTabUI::TabNames() {
    return {"Container",
            {{Data::ShopType::ShopType_Gold, "GoldButton"},
             {Data::ShopType::ShopType_Life, "LivesButton"},
             {Data::ShopType::ShopType_Diamon, "DiamondButton"}},
            {{Data::ShopType::ShopType_Gold, "GoldBanner"},
             {Data::ShopType::ShopType_Life, "LivesBanner"},
             {Data::ShopType::ShopType_Diamon, "DiamondBanner"}},
            std::string(RowPrefab)};
}

// Differs from the tab's names in the container and in "LifeButton"; the banner names are the
// same.
StoreTabUI::Names StoreTabUI::DialogNames() {
    return {"Content",
            {{Data::ShopType::ShopType_Gold, "GoldButton"},
             {Data::ShopType::ShopType_Life, "LifeButton"},
             {Data::ShopType::ShopType_Diamon, "DiamondButton"}},
            {{Data::ShopType::ShopType_Gold, "GoldBanner"},
             {Data::ShopType::ShopType_Life, "LivesBanner"},
             {Data::ShopType::ShopType_Diamon, "DiamondBanner"}},
            std::string(RowPrefab)};
}

StoreTabUI::StoreTabUI(Ref<SceneObject> root, IStoreTabUICallback* callback, Names names)
    : rootObj(root), callback(callback), names(std::move(names)) {
    // The parameter `names` has been moved from by now, so the body reads the member through
    // `this->names`.
    container = QGCommonFunc::GetGameObjectByName(rootObj, this->names.container);
    // Boxes must be numbered from 0 without a gap: with ShopItem0, ShopItem1 and ShopItem3, the
    // search ends at 2 and finds two boxes.
    for (int i = 0;; ++i) {
        auto box = container ? container->Find(fmt::format("ShopItem{}", i)) : nullptr;
        if (!box) break;
        AddBox(box);
    }
    for (auto& [type, name] : this->names.buttons) {
        auto button = QGCommonFunc::GetGameObjectByName(rootObj, name);
        // Added even when the object was not found, because RefreshStoreTab pairs `btnList[i]`
        // with `names.buttons[i]` by position; the banners work the same way.
        btnList.push_back(button);
        MenuLinks::AddButtonMsg(button, Guard(this, [this, type = type] {
                                    if (this->callback) this->callback->OnStoreEventClick(type);
                                }));
    }
    for (auto& [type, name] : this->names.banners)
        bannerList.push_back(QGCommonFunc::GetGameObjectByName(rootObj, name));
}

StoreTabUI::~StoreTabUI() {
    StopCountdown();
}

void StoreTabUI::AddBox(Ref<SceneObject> box) {
    itemList.push_back(std::make_unique<StoreItemBoxUI>(
        box, callback, Guard(this, [this](int totalTime, Ref<SceneObject> text, Action finish) {
            SetTimeDown(totalTime, std::move(text), std::move(finish));
        })));
}

void StoreTabUI::Show(bool open) {
    SetActive(rootObj, open);
}

void StoreTabUI::Destroy() {
    StopCountdown();
    itemList.clear();
    if (rootObj) rootObj->Destroy();
    rootObj = nullptr;
}

void StoreTabUI::RefreshStoreTab(const std::vector<Data::ShopConfigData>& rows, Data::ShopType type) {
    currentShopType = type;
    for (std::size_t i = 0; i < names.buttons.size(); ++i) {
        bool selected = names.buttons[i].first == type;
        const Ref<SceneObject>& button = btnList[i];
        SetActive(QGCommonFunc::GetGameObjectByName(button, "Select"), selected);
        if (auto text = QGCommonFunc::GetComponentByName<Graphic>(button, "Text"))
            text->SetColor(selected ? SelectedText : IdleText);
    }
    for (std::size_t i = 0; i < names.banners.size(); ++i)
        SetActive(bannerList[i], names.banners[i].first == type);
    // A page with more rows than boxes grows boxes for them rather than leaving rows out.
    while (itemList.size() < rows.size() && container && Templates::Exists(names.rowPrefab)) {
        // The new box continues the numbering: after ShopItem0 to ShopItem2 it becomes ShopItem3.
        // AddBox lengthens `itemList`, which is what ends this loop.
        auto box = Templates::Instantiate(names.rowPrefab, container);
        box->SetName(fmt::format("ShopItem{}", itemList.size()));
        AddBox(box);
    }
    for (std::size_t i = 0; i < itemList.size(); ++i) {
        if (i < rows.size()) {
            itemList[i]->SetData(rows[i]);
        } else {
            // Boxes are hidden rather than removed, so a later page with more rows uses them
            // again.
            itemList[i]->HideItem();
        }
    }
}

// Hours do not wrap into days. For 18189 seconds: 18189 / 3600 = 5, 303 % 60 = 3 and 18189 % 60 =
// 9, giving "05h:03:09"; 90000 gives "25h:00:00".
std::string StoreTabUI::FormatWait(int seconds) {
    return fmt::format("{:02}h:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void StoreTabUI::StopCountdown() {
    TimerHelper::KillTimer(timerID);
    timerID = -1;
}

// With no time left, `finish` runs before this returns, and no timer is started.
void StoreTabUI::SetTimeDown(int totalTime, Ref<SceneObject> text, Action finish) {
    StopCountdown();
    if (totalTime <= 0) {
        if (finish) finish();
        return;
    }
    // The count is held by pointer, so copies of the timer's function share one count.
    auto left = std::make_shared<int>(totalTime);
    timerID = TimerHelper::SetRepeatTimer(Guard(this,
                                                [this, left, text, finish] {
                                                    if (*left <= 0) {
                                                        // The timer is stopped before `finish` runs: if
                                                        // `finish` starts a new countdown, stopping
                                                        // afterwards would end that one. With `totalTime` 2,
                                                        // the ticks show 00h:00:02 and 00h:00:01, and the
                                                        // third comes here.
                                                        StopCountdown();
                                                        if (finish) finish();
                                                        return;
                                                    }
                                                    // Without a text or label the count still goes down,
                                                    // so `finish` still gets its turn.
                                                    if (text)
                                                        if (auto label = text->Get<Label>())
                                                            label->SetText(FormatWait(*left));
                                                    --*left;
                                                }),
                                          1);
}

}  // namespace Quenvar::Music
