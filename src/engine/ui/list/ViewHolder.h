#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar {

class RectTransform;

/// One row view of a virtual list: the row's object, made once from a template or a factory, and the
/// item it shows now. The list reuses a holder for other items of the same kind as rows scroll out and
/// in, so anything that finishes later than the bind that started it (a picture arriving, a download's
/// progress) must check that the holder still shows that bind: take a `Ticket` when binding, or wrap the
/// callback in `WhileBound`.
///
/// A game's holder derives from this, finds the row's children once in its constructor and draws an
/// item in the adapter's bind. The holder owns the row's object and destroys it when it goes.
class ViewHolder : public Tracked {
public:
    /// Says whether a holder still shows the bind it was taken in.
    class Ticket {
    public:
        Ticket() = default;
        /// The holder still exists and has not been bound to anything since.
        bool IsCurrent() const { return owner.IsAlive() && holder->generation == generation; }

    private:
        friend class ViewHolder;
        Ticket(const ViewHolder& holder) : owner(&holder), holder(&holder), generation(holder.generation) {}
        Owner owner;
        const ViewHolder* holder = nullptr;
        std::uint32_t generation = 0;
    };

    explicit ViewHolder(Ref<SceneObject> root);
    ~ViewHolder() override;
    ViewHolder(const ViewHolder&) = delete;

    SceneObject& Root() const { return *root; }
    Ref<SceneObject> RootRef() const { return root; }
    RectTransform& Rect() const;
    /// The first object of that name below the row, active or not.
    Ref<SceneObject> Find(std::string_view name) const { return root->Find(name); }
    /// A component on the first object of that name below the row, or null.
    template <class T>
    Ref<T> Find(std::string_view name) const {
        auto found = root->Find(name);
        return found ? found->Get<T>() : Ref<T>();
    }

    /// The kind of row that the adapter made this holder for.
    int Kind() const { return kind; }
    /// The item shown now, or -1 while the holder waits to be reused. It follows the item when rows are
    /// inserted or removed above it.
    int Index() const { return index; }
    bool IsBound() const { return index >= 0; }
    /// Counts the binds: it moves on whenever the holder is bound to an item or let go of one.
    std::uint32_t Generation() const { return generation; }
    Ticket CurrentTicket() const { return Ticket(*this); }

    /// `callback`, made to do nothing once this holder is gone or shows another bind.
    template <class Callback>
    auto WhileBound(Callback callback) const {
        return [ticket = CurrentTicket(), callback = std::move(callback)](auto&&... args) mutable {
            if (ticket.IsCurrent()) callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    friend class VirtualList;

    Ref<SceneObject> root;
    int kind = 0;
    int index = -1;
    std::uint32_t generation = 0;
    /// The list's layout generation this row was last placed in, so rows move only when layout changed.
    std::uint64_t placed = 0;
    /// The item changed since the bind: bind again before showing.
    bool stale = false;
};

}  // namespace Quenvar
