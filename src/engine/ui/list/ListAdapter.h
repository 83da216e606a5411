#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/list/ViewHolder.h"

namespace Quenvar {

class SceneObject;
class VirtualList;

/// What a virtual list shows: how many items, what kind of row each needs and how long it is along the
/// list, how to make a row of a kind and how to draw an item in one. The list asks only about the items
/// on screen while it scrolls; it asks about every item when told that they all changed.
///
/// Rows of a kind come from a template path or a factory registered for the kind; an adapter whose rows
/// need a holder class of their own overrides `CreateHolder` and builds it on `MakeRow`.
class ListAdapter {
public:
    using RowFactory = std::function<Ref<SceneObject>(SceneObject& parent)>;

    virtual ~ListAdapter() = default;

    virtual int ItemCount() const = 0;
    /// The kind of row the item needs. Holders are reused only for items of their own kind.
    virtual int KindOf(int /*index*/) const { return 0; }
    /// The item's length along the list (its height in a vertical list). A negative value stands for
    /// the length of the kind's row as its template makes it.
    virtual float SizeOf(int /*index*/) const { return -1; }
    /// A new holder for rows of `kind`, its object under `parent`.
    virtual std::unique_ptr<ViewHolder> CreateHolder(int kind, SceneObject& parent);
    /// Draws item `index` in `holder`, a holder of the item's kind that showed something else before.
    virtual void Bind(ViewHolder& holder, int index) = 0;
    /// The holder stops showing its item and waits to be reused: cancel what was started for it.
    virtual void Unbind(ViewHolder& /*holder*/) {}

    /// Rows of `kind` are copies of the template at `path`.
    void SetRowTemplate(int kind, std::string path);
    void SetRowFactory(int kind, RowFactory factory);

    /// The list this adapter feeds, or null before it is given to one.
    VirtualList* List() const { return list; }

protected:
    /// A row object of `kind` under `parent`, from the template or factory registered for it. Throws when
    /// the kind has neither.
    Ref<SceneObject> MakeRow(int kind, SceneObject& parent) const;

private:
    friend class VirtualList;

    struct Source {
        int kind;
        std::string path;
        RowFactory factory;
    };
    std::vector<Source> sources;
    VirtualList* list = nullptr;
};

}  // namespace Quenvar
