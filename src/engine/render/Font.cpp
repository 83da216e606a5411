#include "engine/render/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Shared.h"
#include "engine/host/Settings.h"
#include "engine/io/Files.h"
#include "engine/render/Utf8.h"

namespace Quenvar {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view GameFace = "Quicksand-Medium";
/// The built-in "Arial" is the game's own face, which draws Vietnamese too: a screen in either language
/// reads as one family, in the weights its labels ask for.
constexpr std::string_view BuiltInFace = GameFace;
constexpr std::string_view BuiltInBoldFace = "Quicksand-Bold";
/// Has the symbols the game's face lacks (★ ♪ ♥) and every Latin letter.
constexpr std::string_view SymbolFace = "DejaVuSans";

/// Where font files are looked for: the built content first, then the system's own copies, so that tests
/// and tools work before the content is built.
std::vector<fs::path> FontFolders() {
    return {Settings::Current().AssetsDir() / "Resources" / "Fonts", "/usr/share/fonts/truetype/quicksand",
            "/usr/share/fonts/truetype/dejavu"};
}

std::string FileNameOf(std::string_view name) {
    if (name.ends_with(".ttf")) name.remove_suffix(4);
    if (name == "Arial" || name == "arial") return std::string(BuiltInFace);
    if (name == "Arial Bold" || name == "Arial-Bold" || name == "ArialBold")
        return std::string(BuiltInBoldFace);
    return std::string(name);
}

}  // namespace

/// Every font opened in this run, and the font library's own start and end.
class FontLibrary {
public:
    FontLibrary() {
        if (!TTF_WasInit() && TTF_Init() != 0)
            throw std::runtime_error(fmt::format("cannot start the font renderer: {}", TTF_GetError()));
    }
    ~FontLibrary() {
        fonts.clear();
        TTF_Quit();
    }

    const Font* Find(std::string_view wanted) {
        std::string file = FileNameOf(wanted);
        if (auto found = fonts.find(file); found != fonts.end()) return found->second.get();
        for (const fs::path& folder : FontFolders()) {
            fs::path path = folder / (file + ".ttf");
            if (fs::is_regular_file(path)) return Add(file, path.string());
        }
        // Remembered as missing, so that a label asking every frame does not search the disk every frame.
        Log::Warning("the font {} is not installed", wanted);
        fonts[file] = nullptr;
        return nullptr;
    }

    const Font* Add(const std::string& key, const std::string& path) {
        auto bytes = Files::Read(path);
        if (!bytes) {
            Log::Warning("cannot read the font {}", path);
            return nullptr;
        }
        std::unique_ptr<Font> font(new Font(key, std::move(*bytes)));
        if (!font->Face(16)) {
            Log::Warning("the font {} is damaged: {}", path, TTF_GetError());
            return nullptr;
        }
        const Font* added = font.get();
        fonts[key] = std::move(font);
        // Fallbacks are found after the font itself is filed, so a face never falls back on itself.
        bool bold = key.find("Bold") != std::string::npos;
        for (std::string_view fallback :
             {std::string_view(bold ? "DejaVuSans-Bold" : SymbolFace), BuiltInFace}) {
            if (fallback == key) continue;
            if (const Font* face = Find(fallback)) fonts[key]->fallbacks.push_back(face);
        }
        return added;
    }

    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
};

Font::Font(std::string name, std::string bytes) : name(std::move(name)), bytes(std::move(bytes)) {}

Font::~Font() {
    for (TTF_Font* face : sizes)
        if (face) TTF_CloseFont(face);
}

const Font* Font::Find(std::string_view name) {
    return Shared<FontLibrary>().Find(name);
}

const Font& Font::Default() {
    if (const Font* font = Find(GameFace)) return *font;
    return BuiltIn();
}

const Font& Font::BuiltIn() {
    if (const Font* font = Find(BuiltInFace)) return *font;
    if (const Font* font = Find(SymbolFace)) return *font;
    throw std::runtime_error("no font is installed: neither the game's fonts nor a fallback were found");
}

const Font& Font::BuiltInLike(const Font* face) {
    if (face && face->IsBold())
        if (const Font* bold = Find(BuiltInBoldFace)) return *bold;
    return BuiltIn();
}

bool Font::IsBold() const {
    return name.find("Bold") != std::string::npos;
}

const Font* Font::Open(const std::string& path, std::string name) {
    auto& library = Shared<FontLibrary>();
    if (auto found = library.fonts.find(name); found != library.fonts.end() && found->second)
        return found->second.get();
    return library.Add(name, path);
}

_TTF_Font* Font::Face(int pixelSize) const {
    pixelSize = std::clamp(pixelSize, MinSize, MaxSize);
    if (sizes.size() <= std::size_t(pixelSize)) sizes.resize(std::size_t(pixelSize) + 1, nullptr);
    TTF_Font*& face = sizes[std::size_t(pixelSize)];
    if (!face) {
        // The bytes stay with the font, so every size reads the same copy.
        face = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, pixelSize);
        if (face) TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    }
    return face;
}

Font::Metrics Font::MetricsAt(int pixelSize) const {
    TTF_Font* face = Face(pixelSize);
    if (!face) return {};
    return {TTF_FontAscent(face), -TTF_FontDescent(face), TTF_FontHeight(face), TTF_FontLineSkip(face)};
}

bool Font::Has(char32_t codepoint) const {
    TTF_Font* face = Face(16);
    return face && TTF_GlyphIsProvided32(face, codepoint) != 0;
}

void Font::Runs(std::string_view line, std::vector<Run>& into) const {
    into.clear();
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t start = at;
        char32_t codepoint = Utf8::Next(line, at);
        const Font* face = this;
        // Spaces and marks that join the letter before stay with the run they are in.
        bool joins = codepoint == ' ' || Utf8::IsCombining(codepoint);
        if (!joins && !Has(codepoint)) {
            for (const Font* fallback : fallbacks)
                if (fallback->Has(codepoint)) {
                    face = fallback;
                    break;
                }
        }
        if (!into.empty() && (joins || into.back().face == face)) {
            into.back().end = at;
        } else {
            into.push_back({face, start, at});
        }
    }
}

int Font::Width(std::string_view text, int pixelSize) const {
    TTF_Font* face = Face(pixelSize);
    if (!face || text.empty()) return 0;
    scratch.assign(text);
    int width = 0, height = 0;
    if (TTF_SizeUTF8(face, scratch.c_str(), &width, &height) != 0) return 0;
    return width;
}

int Font::LineWidth(std::string_view line, int pixelSize) const {
    thread_local std::vector<Run> runs;
    Runs(line, runs);
    int width = 0;
    for (const Run& run : runs)
        width += run.face->Width(line.substr(run.begin, run.end - run.begin), pixelSize);
    return width;
}

int Font::Overshoot(std::string_view text, int pixelSize) const {
    TTF_Font* face = Face(pixelSize);
    if (!face) return 0;
    int ascent = TTF_FontAscent(face), highest = ascent;
    for (std::size_t at = 0; at < text.size();) {
        char32_t codepoint = Utf8::Next(text, at);
        int minX, maxX, minY, maxY, advance;
        if (TTF_GlyphMetrics32(face, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0)
            highest = std::max(highest, maxY);
    }
    return highest - ascent;
}

}  // namespace Quenvar
