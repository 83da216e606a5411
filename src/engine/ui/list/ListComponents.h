#pragma once

namespace Quenvar {

class TemplateNode;
class VirtualList;

/// Registers the template factory of the virtual list. The game calls it once at start, beside the other
/// interface components. Rows, and their templates, are the adapter's business.
///
///     <VirtualList direction="vertical" columns="1" spacing="12" columnSpacing="12" padding="24"
///                  paddingTop="24" overscan="60" movement="elastic" pullThreshold="100" refreshGap="80"
///                  loadingGap="80" loadMoreDistance="0" refreshIndicator="Spinner"
///                  loadingIndicator="MoreSpinner"/>
void RegisterListComponents();

/// Sets `list` up from the attributes above: for components that are virtual lists of a kind of their own.
void ConfigureVirtualList(VirtualList& list, const TemplateNode& node);

}  // namespace Quenvar
