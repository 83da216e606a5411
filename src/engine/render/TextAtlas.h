#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/PixelRect.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/render/Transform2D.h"

namespace Quenvar {

/// Pictures of whole stretches of text (whole-string rendering is what kerns), rasterised white at the
/// size they are shown and packed into shared pages, so a frame of unchanged labels renders nothing and
/// draws in a batch or two. Pages least recently used are dropped when the cache is full.
class TextAtlas {
public:
    struct Entry {
        Texture texture;
        PixelRect rect;
        /// How far the rasteriser lowered the baseline to fit tall characters (see `Font::Overshoot`).
        int overshoot = 0;
    };

    /// The run's picture, rendered on first use. Null when it draws nothing (spaces, an empty run).
    const Entry* Get(const Font& face, int pixelSize, std::string_view text);

    /// Draws `layout` in `color`, its layout space carried to pixels by `toPixels`.
    void Draw(DrawList& list, const TextLayout& layout, const Transform2D& toPixels, Color color);

    /// The cache of the running game.
    static TextAtlas& Current();

    /// Page size and how many pages are kept at most. Each page is held twice, here and by the renderer,
    /// so pages are small: a menu's words fit on one, and a run's ever-new scores wear out the oldest.
    static constexpr int PageWidth = 2048;
    static constexpr int PageHeight = 512;
    static constexpr int MaxPages = 2;

    std::size_t EntryCount() const { return entries.size(); }
    std::size_t PageCount() const { return pages.size(); }

private:
    struct Key {
        const Font* face;
        int size;
        std::string text;
    };
    struct KeyView {
        const Font* face;
        int size;
        std::string_view text;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& key) const;
        std::size_t operator()(const Key& key) const {
            return (*this)(KeyView{key.face, key.size, key.text});
        }
    };
    struct Equal {
        using is_transparent = void;
        static KeyView View(const Key& key) { return {key.face, key.size, key.text}; }
        static KeyView View(const KeyView& key) { return key; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            KeyView x = View(a), y = View(b);
            return x.face == y.face && x.size == y.size && x.text == y.text;
        }
    };
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };
    struct Page {
        Texture texture;
        std::vector<Shelf> shelves;
        int usedHeight = 0;
        std::uint64_t lastUsed = 0;
    };
    struct Stored {
        Entry entry;
        /// -1 for a picture too big for a page, which has a texture of its own.
        int page = -1;
        bool empty = false;
    };

    bool Place(int width, int height, int& page, PixelRect& at);
    bool PlaceOn(int page, int width, int height, PixelRect& at);
    void DropPage(int page);

    std::unordered_map<Key, Stored, Hash, Equal> entries;
    std::vector<Page> pages;
    std::uint64_t uses = 0;
    std::string scratch;
};

}  // namespace Quenvar
