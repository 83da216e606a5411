#pragma once

#include <memory>
#include <string>

#include "menu/lists/AlbumBaseModel.h"

namespace Quenvar::Music {

/// The album tree's settings and state: its two row templates, how it folds, and the rows visible now.
struct AlbumParams {
    /// An album and its songs.
    int maxHierarchyDepth = 2;
    /// Rows fold in and out a few at a time rather than at once.
    bool animatedFoldOut = true;
    /// The gradual fold's steps wait in real time, so a paused game still folds.
    bool unscaledTime = false;
    /// Holds the albums given, as its children.
    std::shared_ptr<AlbumBaseModel> HierarchyRootNode;
    /// The rows now visible: the albums, with the songs of the one expanded after it.
    AlbumModels FlattenedVisibleHierarchy;
    std::string albumItemPrefab;
    std::string albumSongPrefab;

    /// Logs a row template that is missing or has no size, so a misspelt path shows before a row needs it.
    void InitIfNeeded() const;
};

}  // namespace Quenvar::Music
