/*
 * Turns XML templates under the Resources folder into scene objects with components. Instantiate
 * gets a parsed document from Load, and from there MakeObject, Include and Build call one another
 * down the element tree; tags other than Object, Include and Repeat go to the factory registered
 * for them, so Register has to come before the first template that uses a tag. Factories read
 * their element through TemplateNode, whose typed readers fall back when an attribute is absent
 * but throw with file and line when it is malformed. Documents and the theme are cached in shared
 * state until Forget clears them.
 */
#include "engine/scene/Template.h"

#include <pugixml.hpp>

#include <charconv>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/host/Settings.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ThemePath = "Theme";
/// How deep includes may nest before a template is taken to include itself.
constexpr int MaxIncludeDepth = 16;

/// A parsed template file, kept for the run: templates are instantiated many times.
struct Document {
    std::string path;
    std::string text;
    pugi::xml_document xml;

    int LineOf(const pugi::xml_node& node) const {
        auto offset = std::size_t(node.offset_debug());
        return 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(std::min(offset, text.size())),
                                  '\n'));
    }
};

struct Theme {
    std::map<std::string, Color, std::less<>> colours;
    /// Style name → attributes.
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> styles;
};

struct Registry {
    std::unordered_map<std::string, Templates::Factory> factories;
    std::unordered_map<std::string, std::unique_ptr<Document>> documents;
    std::unique_ptr<Theme> theme;
};

Registry& State() {
    static Registry registry;
    return registry;
}

fs::path FileOf(std::string_view path) {
    return Settings::Current().AssetsDir() / "Resources" / (std::string(path) + ".xml");
}

[[noreturn]] void FailAt(const std::string& where, std::string_view message) {
    throw std::runtime_error(fmt::format("{}: {}", where, message));
}

// Returns null when the file cannot be read and throws when it does not parse. Neither outcome is
// cached, so the next call tries the file again. The pointer stays good until Forget.
const Document* Load(std::string_view path) {
    auto& documents = State().documents;
    std::string key(path);
    if (auto found = documents.find(key); found != documents.end()) return found->second.get();
    fs::path file = FileOf(path);
    auto text = Files::Read(file);
    if (!text) return nullptr;
    auto document = std::make_unique<Document>();
    document->path = file.string();
    document->text = std::move(*text);
    // load_buffer parses a copy, so the text stays as read and LineOf can count lines in it.
    auto parsed = document->xml.load_buffer(document->text.data(), document->text.size());
    if (!parsed) {
        std::string_view head(document->text.data(),
                              std::min(std::size_t(parsed.offset), document->text.size()));
        FailAt(fmt::format("{}:{}", document->path, 1 + std::count(head.begin(), head.end(), '\n')),
               parsed.description());
    }
    return documents.emplace(key, std::move(document)).first->second.get();
}

const Theme& CurrentTheme() {
    auto& theme = State().theme;
    if (theme) return *theme;
    theme = std::make_unique<Theme>();
    const Document* document = Load(ThemePath);
    // Without a theme file the theme is empty, and stays so until Forget.
    if (!document) return *theme;
    for (auto colour : document->xml.child("Theme").children("Color")) {
        auto value = Color::Parse(colour.attribute("value").value());
        if (!value)
            FailAt(fmt::format("{}:{}", document->path, document->LineOf(colour)),
                   "a colour needs a #RRGGBB value");
        theme->colours[colour.attribute("name").value()] = *value;
    }
    for (auto style : document->xml.child("Theme").children("Style")) {
        auto& attributes = theme->styles[style.attribute("name").value()];
        // A style may build on another one named before it.
        if (auto base = style.attribute("base")) {
            auto found = theme->styles.find(std::string_view(base.value()));
            // The base is copied first and the style's own attributes then overwrite it: a base of
            // size 10 and colour gold with size 12 on top gives size 12 and gold. An unknown base
            // is passed over.
            if (found != theme->styles.end()) attributes = found->second;
        }
        for (auto attribute : style.attributes()) {
            std::string_view name = attribute.name();
            if (name != "name" && name != "base") attributes[std::string(name)] = attribute.value();
        }
    }
    return *theme;
}

/// `{i}` in names and values of a repeated element stands for its index.
std::string Substitute(std::string_view text, const std::map<std::string, std::string, std::less<>>& values) {
    // With i at 2, "slot{i}" gives "slot2". Braces around an unknown name are copied as they
    // stand, and a value put in is not searched for braces again.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            std::size_t close = text.find('}', i);
            if (close != text.npos) {
                auto found = values.find(text.substr(i + 1, close - i - 1));
                if (found != values.end()) {
                    out += found->second;
                    i = close;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

using Values = std::map<std::string, std::string, std::less<>>;

/// A component element with its style and repeat values applied.
class Node final : public TemplateNode {
public:
    // The style goes in first, so the element's own attributes override it. Only the element's own
    // values have their braces replaced.
    Node(const Document& document, pugi::xml_node xml, const Values& values)
        : document(document), xml(xml), values(values) {
        if (auto styleName = xml.attribute("style")) {
            const Theme& theme = CurrentTheme();
            auto found = theme.styles.find(std::string_view(styleName.value()));
            if (found == theme.styles.end()) Fail(fmt::format("there is no style \"{}\"", styleName.value()));
            for (auto& [name, value] : found->second) attributes[name] = value;
        }
        for (auto attribute : xml.attributes())
            attributes[attribute.name()] = Substitute(attribute.value(), values);
    }

    std::string_view Tag() const override { return xml.name(); }
    std::optional<std::string_view> Attribute(std::string_view name) const override {
        auto found = attributes.find(name);
        if (found == attributes.end()) return std::nullopt;
        // The view points into this node's own map, so it must not outlive the node.
        return std::string_view(found->second);
    }
    std::string Where() const override { return fmt::format("{}:{}", document.path, document.LineOf(xml)); }
    void ForEachChild(const std::function<void(const TemplateNode&)>& visit) const override {
        for (auto child : xml.children()) {
            // Comments and text between the elements are skipped. Each child node lives only for
            // its visit.
            if (child.type() != pugi::node_element) continue;
            Node node(document, child, values);
            visit(node);
        }
    }

private:
    const Document& document;
    pugi::xml_node xml;
    /// The repeat values in force, for nested elements; they outlive the node, which lives for one call.
    const Values& values;
    Values attributes;
};

void Build(const Document& document, pugi::xml_node xml, SceneObject& object, const Values& values,
           int depth);

// The depth counts includes, not nested objects, so plain nesting is not limited by it.
Ref<SceneObject> MakeObject(const Document& document, pugi::xml_node xml, Ref<SceneObject> parent,
                            const Values& values, int depth) {
    Node node(document, xml, values);
    auto object = SceneObject::Create(node.String("name", "Object"), parent);
    // Made inactive only after its children exist, so that nothing below wakes up first.
    bool active = node.Bool("active", true);
    // This runs before Build, so the children and components added there join an object that is
    // not live and stay dormant until it is activated.
    if (!active) object->SetActive(false);
    // Set ahead of Build, so factories find the object already in place; z comes from its own
    // attribute, as position holds only x and y.
    object->SetLocalPosition({node.Vector("position"), node.Float("z")});
    object->SetLocalScale(node.Vector("scale", {1, 1}));
    object->SetLocalRotation(node.Float("rotation"));
    try {
        Build(document, xml, *object, values, depth);
    } catch (...) {
        // Nothing half-built stays in the scene.
        object->Destroy();
        throw;
    }
    return object;
}

Ref<SceneObject> Include(const Document& document, pugi::xml_node xml, Ref<SceneObject> parent,
                         const Values& values, int depth) {
    Node node(document, xml, values);
    // A top-level template starts at depth 0, so 16 includes may nest and the 17th fails. Without
    // the limit a template that includes itself would recurse without end.
    if (depth >= MaxIncludeDepth) node.Fail("includes nest too deeply: does a template include itself?");
    std::string path = node.String("path");
    const Document* included = Load(path);
    if (!included) node.Fail(fmt::format("there is no template \"{}\"", path));
    auto root = included->xml.document_element();
    if (std::string_view(root.name()) != "Object")
        node.Fail(fmt::format("the template \"{}\" does not start with an <Object>", path));
    // The repeat values go along, so an included template can use {i} of a Repeat around the
    // Include.
    auto object = MakeObject(*included, root, parent, values, depth + 1);
    // The including element may rename and move what it includes.
    if (auto name = node.Attribute("name")) object->SetName(std::string(*name));
    // The template is already built at this point, so its factories saw its own name and place,
    // not these. A z counts only next to a position.
    if (node.Attribute("position")) object->SetLocalPosition({node.Vector("position"), node.Float("z")});
    if (node.Attribute("scale")) object->SetLocalScale(node.Vector("scale", {1, 1}));
    // Can only switch off: active="true" here does not wake a template whose root is inactive.
    if (node.Attribute("active") && !node.Bool("active", true)) object->SetActive(false);
    return object;
}

void Build(const Document& document, pugi::xml_node xml, SceneObject& object, const Values& values,
           int depth) {
    auto& factories = State().factories;
    for (auto child : xml.children()) {
        if (child.type() != pugi::node_element) continue;
        std::string_view tag = child.name();
        if (tag == "Object") {
            MakeObject(document, child, &object, values, depth);
        } else if (tag == "Include") {
            Include(document, child, &object, values, depth);
        } else if (tag == "Repeat") {
            Node node(document, child, values);
            int count = node.Int("count");
            int from = node.Int("from", 0);
            // From 1 with a count of 3 gives 1, 2 and 3; a count of 0 or less gives nothing. The
            // children go straight into the same object, so Repeat adds no level to the tree.
            for (int i = from; i < from + count; ++i) {
                // A fresh copy for each pass lets nested repeats see the outer index, or hide it
                // under the same name, without changing it.
                Values inner = values;
                inner[node.String("index", "i")] = std::to_string(i);
                Build(document, child, object, inner, depth);
            }
        } else {
            auto factory = factories.find(std::string(tag));
            Node node(document, child, values);
            if (factory == factories.end()) node.Fail(fmt::format("there is no component <{}>", tag));
            factory->second(object, node);
        }
    }
}

bool ParseFloat(std::string_view text, float& value) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars takes neither spaces nor a leading plus, hence the stripping.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so "12px" is refused.
    return error == std::errc() && end == text.data() + text.size();
}

/// Splits "a,b,c" into exactly `count` numbers.
bool ParseFloats(std::string_view text, float* values, int count) {
    for (int i = 0; i < count; ++i) {
        std::size_t comma = text.find(',');
        // Each number but the last must have a comma after it, and the last must not: for two
        // numbers, both "1" and "1,2,3" are refused.
        if ((comma == text.npos) != (i == count - 1)) return false;
        if (!ParseFloat(text.substr(0, comma), values[i])) return false;
        text = comma == text.npos ? std::string_view() : text.substr(comma + 1);
    }
    return true;
}

}  // namespace

std::string TemplateNode::String(std::string_view name, std::string_view fallback) const {
    // An attribute that is present but empty wins over the fallback.
    return std::string(Attribute(name).value_or(fallback));
}

float TemplateNode::Float(std::string_view name, float fallback) const {
    auto text = Attribute(name);
    if (!text) return fallback;
    float value;
    if (!ParseFloat(*text, value)) Fail(fmt::format("{}=\"{}\" is not a number", name, *text));
    return value;
}

std::vector<float> TemplateNode::Numbers(std::string_view name) const {
    std::vector<float> numbers;
    auto attribute = Attribute(name);
    if (!attribute) return numbers;
    std::string_view text = *attribute;
    while (true) {
        std::size_t comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        float value = 0;
        // An empty part is an error, so "1,,2" and "1," fail, as does an attribute that is present
        // but empty; an absent one gives an empty list.
        if (part.empty() || !ParseFloat(part, value))
            Fail(fmt::format("{}=\"{}\" should be numbers separated by commas", name, *attribute));
        numbers.push_back(value);
        if (comma == text.npos) break;
        text.remove_prefix(comma + 1);
    }
    return numbers;
}

void TemplateNode::FailChoice(std::string_view name, std::string_view value, std::string_view words) const {
    Fail(fmt::format("{}=\"{}\" should be one of: {}", name, value, words));
}

int TemplateNode::Int(std::string_view name, int fallback) const {
    auto text = Attribute(name);
    if (!text) return fallback;
    int value = 0;
    // Stricter than Float: " 3", "+3" and "3.0" all fail, as nothing is stripped and the whole
    // text must be read.
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size())
        Fail(fmt::format("{}=\"{}\" is not a whole number", name, *text));
    return value;
}

bool TemplateNode::Bool(std::string_view name, bool fallback) const {
    auto text = Attribute(name);
    if (!text) return fallback;
    if (*text == "true" || *text == "1") return true;
    if (*text == "false" || *text == "0") return false;
    // Fail always throws, so no return is needed after it.
    Fail(fmt::format("{}=\"{}\" is not true or false", name, *text));
}

Vec2 TemplateNode::Vector(std::string_view name, Vec2 fallback) const {
    auto text = Attribute(name);
    if (!text) return fallback;
    float values[2];
    if (!ParseFloats(*text, values, 2)) Fail(fmt::format("{}=\"{}\" is not \"x,y\"", name, *text));
    return {values[0], values[1]};
}

Color TemplateNode::Colour(std::string_view name, Color fallback) const {
    auto text = Attribute(name);
    if (!text) return fallback;
    if (auto parsed = Color::Parse(*text)) return *parsed;
    // "name" or "name/alpha", as in "gold/0.5".
    std::string_view colourName = *text;
    // A value of -1 means no alpha was given, so "gold/0" still applies an alpha of 0.
    float alpha = -1;
    if (std::size_t slash = colourName.find('/'); slash != colourName.npos) {
        if (!ParseFloat(colourName.substr(slash + 1), alpha))
            Fail(fmt::format("{}=\"{}\" has a bad alpha", name, *text));
        colourName = colourName.substr(0, slash);
    }
    const Theme& theme = CurrentTheme();
    auto found = theme.colours.find(colourName);
    if (found == theme.colours.end())
        Fail(fmt::format("{}=\"{}\" is neither #RRGGBB nor a theme colour", name, *text));
    return alpha < 0 ? found->second : found->second.WithAlpha(alpha);
}

void TemplateNode::Fail(std::string_view message) const {
    FailAt(Where(), message);
}

namespace Templates {

void Register(std::string tag, Factory factory) {
    State().factories[std::move(tag)] = std::move(factory);
}

Ref<SceneObject> Instantiate(std::string_view path, Ref<SceneObject> parent) {
    const Document* document = Load(path);
    if (!document)
        throw std::runtime_error(
            fmt::format("there is no template \"{}\" ({})", path, FileOf(path).string()));
    auto root = document->xml.document_element();
    if (std::string_view(root.name()) != "Object")
        FailAt(fmt::format("{}:{}", document->path, document->LineOf(root)),
               "a template starts with an <Object>");
    // The empty values are a temporary that lasts until MakeObject returns, which covers every
    // node that refers to it.
    return MakeObject(*document, root, parent, {}, 0);
}

bool Exists(std::string_view path) {
    std::error_code error;
    // Checks the cache and then the disk without parsing, so a file that exists may still fail in
    // Instantiate. The error_code form gives false instead of throwing on a file system error.
    return State().documents.contains(std::string(path)) || fs::is_regular_file(FileOf(path), error);
}

void Forget() {
    // Nodes refer to these documents, so this must not run from a factory while a template is
    // being built. Factories stay registered.
    State().documents.clear();
    State().theme.reset();
}

}  // namespace Templates
}  // namespace Quenvar
