#include "menu/lists/CommandPanel.h"

namespace Quenvar::Music {

void CommandPanel::Init(Ref<VirtualList> adapter, bool addGravityCommand, bool addItemEdgeFreezeCommand,
                        bool addContentEdgeFreezeCommand, bool addServerDelaySetting,
                        bool addOneItemAddRemovePanel, bool addInsertRemoveAtIndexPanel) {
    Init(std::vector<Ref<VirtualList>>{std::move(adapter)}, addGravityCommand, addItemEdgeFreezeCommand,
         addContentEdgeFreezeCommand, addServerDelaySetting, addOneItemAddRemovePanel,
         addInsertRemoveAtIndexPanel);
}

void CommandPanel::Init(std::vector<Ref<VirtualList>> adapters, bool addGravityCommand, bool, bool, bool,
                        bool, bool) {
    Adapters = std::move(adapters);
    std::erase_if(Adapters, [](const Ref<VirtualList>& list) { return !list; });
    if (!addGravityCommand) return;
    // The lists here hold their content at the start edge; one that has its adapter lays out to it now.
    DoForAllAdapters([](VirtualList& list) {
        if (list.Adapter()) list.Refresh();
    });
}

void CommandPanel::DoForAllAdapters(const std::function<void(VirtualList&)>& action) {
    for (const Ref<VirtualList>& list : Adapters)
        if (list) action(*list);
}

int CommandPanel::FirstCount() const {
    if (Adapters.empty() || !Adapters.front()) return 0;
    // The adapter's own count: a list that has not started yet knows none of its items.
    const ListAdapter* adapter = Adapters.front()->Adapter();
    return adapter ? adapter->ItemCount() : 0;
}

void CommandPanel::AddItemWithChecks(bool atTail) {
    AddItemWithChecks(atTail ? FirstCount() : 0);
}

void CommandPanel::AddItemWithChecks(int index) {
    int count = FirstCount();
    if (index < 0 || index > count || count > MaxItemCount) return;
    AddItemRequested.Invoke(index);
}

void CommandPanel::RemoveItemWithChecks(bool fromTail) {
    RemoveItemWithChecks(fromTail ? FirstCount() - 1 : 0);
}

void CommandPanel::RemoveItemWithChecks(int index) {
    if (index < 0 || index >= FirstCount()) return;
    RemoveItemRequested.Invoke(index);
}

}  // namespace Quenvar::Music
