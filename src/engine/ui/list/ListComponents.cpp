/*
 * Turns the attributes of a template node into settings on a virtual list, and registers the
 * factory that does this for the "VirtualList" component. Attributes left out fall back to a fixed
 * default or to the value the list already has.
 */
#include "engine/ui/list/ListComponents.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/list/VirtualList.h"

namespace Quenvar {
namespace {}  // namespace

void ConfigureVirtualList(VirtualList& list, const TemplateNode& node) {
    list.SetPartNames(node.String("content", "Content"), node.String("viewport", "Viewport"));

    using Direction = VirtualList::Direction;
    const std::initializer_list<std::pair<std::string_view, Direction>> directions = {
        {"vertical", Direction::Vertical}, {"horizontal", Direction::Horizontal}};
    list.SetDirection(node.Choice("direction", directions, Direction::Vertical));
    int columns = node.Int("columns", 1);
    // Checked before SetColumns, which quietly raises anything below 1 to 1, so that columns="0"
    // is reported here instead of passing as a single column.
    if (columns < 1) node.Fail(fmt::format("columns=\"{}\" should be 1 or more", columns));
    list.SetColumns(columns);
    list.SetSpacing(node.Float("spacing", 0));
    // Called only when the attribute is written: SetColumnSpacing stops column spacing from
    // following `spacing`, so passing a default here would cut that link.
    if (node.Attribute("columnSpacing")) list.SetColumnSpacing(node.Float("columnSpacing"));
    float all = node.Float("padding", 0);
    // Each side overrides the common value: padding="24" with paddingTop="10" gives 10 at the top
    // and 24 on the other three sides.
    list.SetPadding({node.Float("paddingLeft", all), node.Float("paddingRight", all),
                     node.Float("paddingTop", all), node.Float("paddingBottom", all)});
    // The fallback is the list's present value, so the default number stays in the list and is not
    // repeated here.
    list.SetOverscan(node.Float("overscan", list.Overscan()));

    // The scroll view's own feel.
    using Movement = ScrollView::MovementType;
    const std::initializer_list<std::pair<std::string_view, Movement>> movements = {
        {"unrestricted", Movement::Unrestricted},
        {"elastic", Movement::Elastic},
        {"clamped", Movement::Clamped}};
    list.SetMovementType(node.Choice("movement", movements, Movement::Elastic));
    list.SetElasticity(node.Float("elasticity", list.Elasticity()));
    list.SetInertia(node.Bool("inertia", true));
    list.SetDecelerationRate(node.Float("deceleration", list.DecelerationRate()));
    list.SetScrollSensitivity(node.Float("sensitivity", list.ScrollSensitivity()));

    list.SetPullThreshold(node.Float("pullThreshold", list.PullThreshold()));
    list.SetRefreshGap(node.Float("refreshGap", list.RefreshGap()));
    list.SetLoadingGap(node.Float("loadingGap", list.LoadingGap()));
    list.SetLoadMoreDistance(node.Float("loadMoreDistance", list.LoadMoreDistance()));
    list.SetIndicatorNames(node.String("refreshIndicator"), node.String("loadingIndicator"));
}

namespace {

void MakeVirtualList(SceneObject& object, const TemplateNode& node) {
    ConfigureVirtualList(*object.Add<VirtualList>(), node);
}

}  // namespace

void RegisterListComponents() {
    Templates::Register("VirtualList", MakeVirtualList);
}

}  // namespace Quenvar
