#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace Quenvar {

class SceneObject;

/// One element of a template as a component factory sees it: its attributes, already resolved against
/// the theme's named styles, and where it came from for error messages.
///
///     <Object name="OKButton" position="0,-120">
///       <Image sprite="Sprites/UI/button_magenta" slice="24" />
///       <Button />
///     </Object>
class TemplateNode {
public:
    virtual ~TemplateNode() = default;
    virtual std::string_view Tag() const = 0;
    virtual std::optional<std::string_view> Attribute(std::string_view name) const = 0;
    /// "file:line", for messages.
    virtual std::string Where() const = 0;
    /// Calls `visit` for each element inside this one, in order, for components whose data nests (as
    /// keyframe clips and their keys do). Styles and repeat values apply to them as to this element.
    virtual void ForEachChild(const std::function<void(const TemplateNode& child)>& visit) const {
        (void)visit;
    }

    // Typed reads. A value that does not parse throws an error that names `Where()`.
    std::string String(std::string_view name, std::string_view fallback = {}) const;
    float Float(std::string_view name, float fallback = 0) const;
    int Int(std::string_view name, int fallback = 0) const;
    bool Bool(std::string_view name, bool fallback = false) const;
    /// "x,y"
    Vec2 Vector(std::string_view name, Vec2 fallback = {}) const;
    /// "#RRGGBB" or "#RRGGBBAA", or a colour named in the theme.
    Color Colour(std::string_view name, Color fallback = Color::White()) const;
    /// "a" or "a,b,c,d": numbers separated by commas, spaces allowed; empty when the attribute is absent.
    std::vector<float> Numbers(std::string_view name) const;
    /// One of the words of `choices`, or `fallback` when the attribute is absent.
    template <class T>
    T Choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> choices,
             T fallback) const {
        auto value = Attribute(name);
        if (!value) return fallback;
        for (auto& [word, choice] : choices)
            if (*value == word) return choice;
        std::string words;
        for (auto& [word, choice] : choices) words += (words.empty() ? "" : ", ") + std::string(word);
        FailChoice(name, *value, words);
    }
    [[noreturn]] void Fail(std::string_view message) const;

private:
    [[noreturn]] void FailChoice(std::string_view name, std::string_view value, std::string_view words) const;
};

/// Templates are XML object trees under Resources/, named by path without ".xml" ("Prefabs/CommonSys/
/// WaitingConnect"). The root is an <Object>; inside an <Object>:
///   <Object name position="x,y" z scale="x,y" rotation active>  a child object
///   <Include path name position scale active/>                   a copy of another template as a child
///   <Repeat count from index="i">                                its contents `count` times, `{i}` replaced
///   any other element                                             a component, made by the factory of its
///   tag
/// A component element's `style="name"` takes the named style's attributes from Resources/Theme.xml first;
/// colours may name the theme's colours ("gold", or "gold/0.5" for half alpha).
namespace Templates {

/// Makes the component that `node` describes on `object`.
using Factory = std::function<void(SceneObject& object, const TemplateNode& node)>;

void Register(std::string tag, Factory factory);

/// A new copy of the template under `parent` (the top of the active scene when null). Throws, naming the
/// file and line, when the template is missing or broken.
Ref<SceneObject> Instantiate(std::string_view path, Ref<SceneObject> parent = {});
/// Whether a template of this path exists.
bool Exists(std::string_view path);
/// Drops the parsed files and the theme, so that the next use reads them again.
void Forget();

}  // namespace Templates
}  // namespace Quenvar
