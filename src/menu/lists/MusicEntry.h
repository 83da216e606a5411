#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "menu/lists/MusicBaseModel.h"
#include "menu/lists/MusicParams.h"
#include "menu/lists/MusicScroll.h"

namespace Quenvar::Music {

/// The front of a song list, on the list's object beside its virtual list: it gives the list its
/// adapter, with the row templates that the template names, fills it with the owner's rows, and turns
/// the list's pull at either end into the owner's refresh or load of more rows.
///
///     <NestedVirtualList spacing="14" .../>
///     <MusicEntry levelLabel="Prefabs/MainMenuSys/LevelLabel" levelMusic="Prefabs/MainMenuSys/LevelMusic"/>
class MusicEntry : public Component {
public:
    MusicParams params;

    /// Replaces every row.
    void SetModels(MusicModels models);
    /// The rows last given.
    const MusicModels& Models() const { return models; }
    /// True when no rows were given, or the list is empty.
    bool CheckEmpty() const;

    /// The list's adapter, made and given to the list on first use.
    MusicScroll& Adapter();
    VirtualList* List() const;

    /// Pulling the top down past the list's threshold and letting go runs `refresh`; pulling the bottom up,
    /// or reaching it, runs `insert`. The list keeps a gap at that end until the owner answers with
    /// `PullToRefresh` or `PullToInsert`. An empty action leaves that end to spring back.
    void SetPullCallbacks(Action refresh, Action insert);
    /// The refreshed rows, in place of all; the top's gap closes.
    void PullToRefresh(MusicModels models);
    /// More rows after the last; the bottom's gap closes. No rows only close it.
    void PullToInsert(MusicModels newModels);

private:
    MusicModels models;
    MusicScroll* adapter = nullptr;
    std::unique_ptr<MusicScroll> orphan;
    Action PullToRefreshCallback;
    Action PullToInsertCallback;
};

}  // namespace Quenvar::Music
