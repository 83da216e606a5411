#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "video/YoutubeTabEvent.h"
#include "video/YoutubeVideoRow.h"

namespace Quenvar::Music {

/// What the video site's results need of the video tab's view: its lists, the panel over each list (a
/// spinner and a localised notice), and the tab's state. The tab implements it.
class IYoutubeResultsView {
public:
    using Rows = std::vector<YoutubeVideoRow>;

    virtual ~IYoutubeResultsView() = default;

    // The `Youtube` list.
    virtual void SetModels(const Rows& rows) = 0;
    /// Appends a page at the end, as pulling past the last row asks.
    virtual void PullToInsert(const Rows& rows) = 0;
    /// Replaces the rows after a pull at the top.
    virtual void PullToRefresh(const Rows& rows) = 0;
    virtual void ScrollToFirstRow() = 0;
    /// What pulling past the last row and pulling at the top do from now on.
    virtual void SetPaging(Action pullToInsert, Action pullToRefresh) = 0;

    /// Shows or hides the common panel over a sub-tab's list.
    virtual void ShowCommonPanel(YoutubeTabEvent list, bool show) = 0;
    /// Shows that panel with the notice of a localisation key.
    virtual void ShowNotice(YoutubeTabEvent list, const std::string& key) = 0;
    /// The spinner of the `Youtube` list's panel.
    virtual void ShowSpinner(bool show) = 0;
    /// Shows or hides the `Youtube` list's notice that its results could not be fetched.
    virtual void ShowOfflineNotice(bool show) = 0;
    /// Hides the sub-tab button that refreshes the site's results while they load.
    virtual void HideRefreshButton() = 0;
    /// Shows or hides a sub-tab's list.
    virtual void ShowList(YoutubeTabEvent list, bool show) = 0;
    /// Shows the `Youtube` list and hides the other three (true), or the reverse.
    virtual void ActiveYoutubePanel(bool active) = 0;

    /// The sub-tab shown.
    virtual YoutubeTabEvent CurrentTab() const = 0;
    /// The search field's text.
    virtual std::string SearchText() const = 0;
};

}  // namespace Quenvar::Music
