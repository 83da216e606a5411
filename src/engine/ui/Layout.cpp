/*
 * Keeps a queue of subtree roots whose layout is out of date and lays them out in one go.
 * MarkDirty climbs from a changed object to the topmost group that its change can reach and queues
 * that. RebuildDirty takes the queue, drops roots that are gone or inactive, and runs Rebuild on
 * those not already inside another root. Rebuild works out one axis completely before the other,
 * asking sizes from the leaves up and setting rectangles from the root down. The shared state has
 * no lock, so all calls belong on one thread.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <climits>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystem.h"

namespace Quenvar::Layout {
namespace {

// Marks collect in dirty while working holds the roots being handled; swapping the two lets both
// keep their memory.
struct State {
    std::vector<Ref<SceneObject>> dirty;
    std::vector<Ref<SceneObject>> working;
    /// The objects of the subtree being laid out, parents before children. Kept to reuse its memory.
    std::vector<SceneObject*> order;
    // Set during a rebuild so that MarkDirty ignores the size changes the pass itself causes.
    bool rebuilding = false;
};

State& Current() {
    static State state;
    return state;
}

bool HasLiveGroup(const SceneObject& object) {
    for (auto& component : object.Components())
        if (component->IsLive() && dynamic_cast<LayoutGroup*>(component.get())) return true;
    return false;
}

// Wider than HasLiveGroup: a fitter, which sizes only its own object, counts too.
bool HasController(const SceneObject& object) {
    for (auto& component : object.Components())
        if (component->IsLive() && dynamic_cast<LayoutController*>(component.get())) return true;
    return false;
}

template <class Getter>
float Property(const SceneObject& object, Getter get) {
    float best = 0;
    int bestPriority = INT_MIN;
    for (auto& component : object.Components()) {
        auto* source = dynamic_cast<LayoutSource*>(component.get());
        if (!source || !component->IsLive()) continue;
        float value = get(*source);
        // A negative answer is skipped before priorities are compared, so a high-priority source
        // without an opinion does not hide a lower one. With 120 at priority 0 and 80 at priority
        // 1 the result is 80; were the second -1, it would be 120. If none answers, the result is
        // 0.
        if (value < 0) continue;
        int priority = source->LayoutPriority();
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority && value > best) {
            best = value;
        }
    }
    return best;
}

// Parents go in before their children, an order Rebuild relies on in both directions. An inactive
// object cuts off its whole subtree.
void Gather(SceneObject& object, std::vector<SceneObject*>& order) {
    if (!object.ActiveInHierarchy()) return;
    order.push_back(&object);
    for (SceneObject* child : object.Children()) Gather(*child, order);
}

// The order list is shared and holds plain pointers, so a component called from here must neither
// start another rebuild nor destroy objects of the subtree.
void Rebuild(SceneObject& root) {
    State& state = Current();
    state.rebuilding = true;
    state.order.clear();
    Gather(root, state.order);
    for (auto axis : {RectTransform::Axis::Horizontal, RectTransform::Axis::Vertical}) {
        // Backwards through the list means children first, so a group can add up sizes its
        // children have just worked out.
        for (auto at = state.order.rbegin(); at != state.order.rend(); ++at)
            for (auto& component : (*at)->Components())
                if (auto* source = dynamic_cast<LayoutSource*>(component.get());
                    source && component->IsLive())
                    source->CalculateLayoutInput(axis);
        // Forwards means parents first, so a group has its final size on this axis before it
        // divides it among its children.
        for (SceneObject* object : state.order) {
            // An object is sized by its fitter before its group places the children inside it.
            for (bool children : {false, true})
                for (auto& component : object->Components())
                    if (auto* controller = dynamic_cast<LayoutController*>(component.get());
                        controller && component->IsLive() && controller->ControlsChildren() == children)
                        controller->SetLayout(axis);
        }
    }
    state.rebuilding = false;
}

std::size_t Depth(const SceneObject& object) {
    std::size_t depth = 0;
    for (auto at = object.Parent(); at; at = at->Parent()) ++depth;
    return depth;
}

}  // namespace

Sizes Of(const SceneObject& object, RectTransform::Axis axis) {
    Sizes sizes;
    sizes.min = Property(object, [axis](const LayoutSource& s) { return s.MinSize(axis); });
    // A minimum of 50 with a preferred size of 30 gives a preferred size of 50. Interpolating
    // between the two counts on this order.
    sizes.preferred = std::max(
        sizes.min, Property(object, [axis](const LayoutSource& s) { return s.PreferredSize(axis); }));
    sizes.flexible = Property(object, [axis](const LayoutSource& s) { return s.FlexibleSize(axis); });
    return sizes;
}

bool Ignores(const SceneObject& object) {
    auto element = object.Get<LayoutElement>();
    return element && element->IsLive() && element->IgnoreLayout();
}

void CollectChildren(const SceneObject& parent, std::vector<RectTransform*>& out) {
    out.clear();
    for (SceneObject* child : parent.Children()) {
        if (!child->ActiveInHierarchy() || Ignores(*child)) continue;
        if (RectTransform* rect = RectTransform::On(*child)) out.push_back(rect);
    }
}

void MarkDirty(SceneObject& object) {
    State& state = Current();
    if (state.rebuilding || !object.ActiveInHierarchy()) return;
    SceneObject* root = &object;
    // Climbs while the parent has a live group, because a new size here can move everything that
    // group places. For a label in a row in a column, the column is queued; the first parent
    // without a group ends the climb.
    while (SceneObject* parent = root->Parent().Get()) {
        if (!HasLiveGroup(*parent)) break;
        root = parent;
    }
    // With no group above and no controller on the object itself, there is nothing to lay out.
    if (root == &object && !HasController(object)) return;
    for (auto& queued : state.dirty)
        if (queued.Get() == root) return;
    state.dirty.emplace_back(root);
}

void MarkSizeChanged(SceneObject& object) {
    MarkDirty(object);
}

// Starts at the given root without climbing and leaves the queue alone, so a root that was marked
// is still laid out again later.
void ForceRebuild(RectTransform& root) {
    Rebuild(root.Object());
}

bool AnyDirty() {
    return !Current().dirty.empty();
}

void RebuildDirty() {
    // Comes before the test for an empty queue, so marks made during this check are handled in the
    // same call.
    UiSystem::Get().CheckLayoutGroups();
    State& state = Current();
    if (state.dirty.empty()) return;
    std::swap(state.dirty, state.working);
    auto& roots = state.working;
    // Must come before the sort, whose comparison follows the references.
    std::erase_if(roots, [](const Ref<SceneObject>& root) { return !root || !root->ActiveInHierarchy(); });
    std::sort(roots.begin(), roots.end(),
              [](const Ref<SceneObject>& a, const Ref<SceneObject>& b) { return Depth(*a) < Depth(*b); });
    for (std::size_t i = 0; i < roots.size(); ++i) {
        SceneObject& root = *roots[i];
        bool covered = false;
        // Shallow roots come first, so an ancestor of this root can only sit at a lower index, and
        // its rebuild has already covered this one.
        for (std::size_t j = 0; j < i && !covered; ++j) covered = roots[j] && root.IsBelow(*roots[j]);
        if (!covered) Rebuild(root);
    }
    roots.clear();
}

}  // namespace Quenvar::Layout
