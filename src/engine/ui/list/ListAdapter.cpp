/*
 * Keeps one source of rows per kind, a template path or a factory, and makes row objects from it
 * on request. The default holder simply wraps such a row.
 */
#include "engine/ui/list/ListAdapter.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Quenvar {

std::unique_ptr<ViewHolder> ListAdapter::CreateHolder(int kind, SceneObject& parent) {
    return std::make_unique<ViewHolder>(MakeRow(kind, parent));
}

void ListAdapter::SetRowTemplate(int kind, std::string path) {
    // Dropping the old entry first lets a later registration replace an earlier one, whether that
    // was a template or a factory; the lookup stops at the first match.
    std::erase_if(sources, [kind](const Source& s) { return s.kind == kind; });
    sources.push_back({kind, std::move(path), {}});
}

void ListAdapter::SetRowFactory(int kind, RowFactory factory) {
    std::erase_if(sources, [kind](const Source& s) { return s.kind == kind; });
    sources.push_back({kind, {}, std::move(factory)});
}

Ref<SceneObject> ListAdapter::MakeRow(int kind, SceneObject& parent) const {
    for (const Source& source : sources) {
        if (source.kind != kind) continue;
        if (source.factory) return source.factory(parent);
        return Templates::Instantiate(source.path, &parent);
    }
    throw std::logic_error(
        fmt::format("list rows of kind {} have no template or factory: give the adapter one", kind));
}

}  // namespace Quenvar
