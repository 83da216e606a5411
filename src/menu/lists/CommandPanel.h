#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/list/VirtualList.h"

namespace Quenvar::Music {

/// A small panel that asks one or more lists to add or remove rows at their head or tail. It changes no
/// list itself: it checks the place against the first list's count and raises an event with it, which
/// the lists' owners answer.
class CommandPanel : public Component {
public:
    /// The most rows a list may reach through the panel.
    static constexpr int MaxItemCount = std::numeric_limits<int>::max() - 2;

    UiEvent<int> ItemCountChangeRequested;
    UiEvent<int> AddItemRequested;
    UiEvent<int> RemoveItemRequested;

    /// Keeps the lists. With `addGravityCommand` each list that has started lays out its rows again at
    /// once, from the start edge that holds its content. The other options change nothing here.
    void Init(Ref<VirtualList> adapter, bool addGravityCommand = true, bool addItemEdgeFreezeCommand = true,
              bool addContentEdgeFreezeCommand = true, bool addServerDelaySetting = true,
              bool addOneItemAddRemovePanel = true, bool addInsertRemoveAtIndexPanel = true);
    void Init(std::vector<Ref<VirtualList>> adapters, bool addGravityCommand, bool addItemEdgeFreezeCommand,
              bool addContentEdgeFreezeCommand, bool addServerDelaySetting, bool addOneItemAddRemovePanel,
              bool addInsertRemoveAtIndexPanel);

    int AdaptersCount() const { return int(Adapters.size()); }
    /// Runs `action` on each list, in order.
    void DoForAllAdapters(const std::function<void(VirtualList&)>& action);

    /// Asks for a row after the last (`atTail`) or before the first.
    void AddItemWithChecks(bool atTail);
    void AddItemWithChecks(int index);
    /// Asks for the last row (`fromTail`) or the first to go.
    void RemoveItemWithChecks(bool fromTail);
    void RemoveItemWithChecks(int index);

    std::vector<Ref<VirtualList>> Adapters;

private:
    int FirstCount() const;
};

}  // namespace Quenvar::Music
