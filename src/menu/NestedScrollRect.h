#pragma once

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"

namespace Quenvar::Music {

/// A scroll view placed inside a page of another scroll view (a song list on a page of the menu): a drag
/// that goes more across the list than along it belongs to the nearest scroll view above, so a sideways
/// swipe on a vertical list turns the page. `Base` is the kind of scroll view, a plain one or a list.
template <class Base>
class NestedScrollRect : public Base {
public:
    /// Off, every drag is the list's own.
    bool IsNestedScroll = true;

    void OnInitializePotentialDrag(PointerData& data) override {
        if (IsNestedScroll)
            if (auto* parent = Above<InitializePotentialDragHandler>())
                parent->OnInitializePotentialDrag(data);
        Base::OnInitializePotentialDrag(data);
    }

    void OnBeginDrag(PointerData& data) override {
        routeToParent = false;
        if (IsNestedScroll) {
            Vec2 travel = data.PressTravel();
            float across = std::abs(travel.x), along = std::abs(travel.y);
            routeToParent = (!this->Horizontal() && across > along) || (!this->Vertical() && across < along);
        }
        if (!routeToParent) return Base::OnBeginDrag(data);
        if (auto* parent = Above<BeginDragHandler>()) parent->OnBeginDrag(data);
    }

    void OnDrag(PointerData& data) override {
        if (!routeToParent) return Base::OnDrag(data);
        if (auto* parent = Above<DragHandler>()) parent->OnDrag(data);
    }

    void OnEndDrag(PointerData& data) override {
        if (!routeToParent) {
            Base::OnEndDrag(data);
        } else if (auto* parent = Above<EndDragHandler>()) {
            parent->OnEndDrag(data);
        }
        routeToParent = false;
    }

private:
    /// The nearest handler above this object, looked up each time: the pages may be rebuilt meanwhile.
    template <class Handler>
    Handler* Above() const {
        return EventSystem::FindHandler<Handler>(this->Object().Parent().Get());
    }

    /// The drag in progress belongs to the scroll view above.
    bool routeToParent = false;
};

}  // namespace Quenvar::Music
