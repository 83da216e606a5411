/*
 * Keeps rasterised text as pictures packed on shared pages, and draws laid-out text as quads that
 * sample them. Draw asks Get for each piece; Get returns the stored picture for that face, size
 * and text, or rasterises it in white and has Place find room, so one picture serves every colour.
 * Place tries the pages there are, then a new page, and at the limit clears the least recently
 * used one. The counter `uses`, raised by each Get, is the clock for that choice.
 */
#include "engine/render/TextAtlas.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <functional>

#include "engine/Shared.h"

namespace Quenvar {
namespace {

/// Space between pictures on a page, so that smooth sampling never picks up a neighbour.
constexpr int Gap = 1;

/// A shelf is reused for pictures up to this much shorter than itself.
bool ShelfSuits(int shelfHeight, int height) {
    // For a height of 20, shelves from 20 to 27 suit, so small text does not use up tall shelves.
    return shelfHeight >= height && shelfHeight <= height + height / 4 + 2;
}

}  // namespace

std::size_t TextAtlas::Hash::operator()(const KeyView& key) const {
    std::size_t hash = std::hash<std::string_view>()(key.text);
    // The face counts by its address, not by its name or file.
    hash ^= std::hash<const void*>()(key.face) + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash ^ (std::size_t(key.size) * 0x100000001B3ull);
}

TextAtlas& TextAtlas::Current() {
    return Shared<TextAtlas>();
}

// Puts the picture on the first shelf that suits, or opens a new shelf below the last. `at` is set
// only on success.
bool TextAtlas::PlaceOn(int index, int width, int height, PixelRect& at) {
    Page& page = pages[std::size_t(index)];
    for (Shelf& shelf : page.shelves) {
        if (!ShelfSuits(shelf.height, height) || shelf.used + width > PageWidth) continue;
        at = {shelf.used, shelf.top, width, height};
        // The gap comes after the picture, so the width test above needs room for the picture
        // alone.
        shelf.used += width + Gap;
        return true;
    }
    if (page.usedHeight + height > PageHeight) return false;
    page.shelves.push_back({page.usedHeight, height, width + Gap});
    at = {0, page.usedHeight, width, height};
    page.usedHeight += height + Gap;
    return true;
}

void TextAtlas::DropPage(int index) {
    Page& page = pages[std::size_t(index)];
    // A new texture rather than erasing the old: this frame's list may still draw from the old one.
    page.texture = Texture::FromPremultiplied(Image(PageWidth, PageHeight), "text");
    page.shelves.clear();
    page.usedHeight = 0;
    // Entries left behind would still hold the old texture while their page number marked the new
    // one as used.
    std::erase_if(entries, [index](const auto& item) { return item.second.page == index; });
}

bool TextAtlas::Place(int width, int height, int& page, PixelRect& at) {
    // Tested first, so that no page is cleared for a picture that could not fit even an empty one.
    if (width > PageWidth || height > PageHeight) return false;
    for (int i = int(pages.size()) - 1; i >= 0; --i) {
        if (PlaceOn(i, width, height, at)) {
            page = i;
            return true;
        }
    }
    if (pages.size() < MaxPages) {
        pages.push_back({Texture::FromPremultiplied(Image(PageWidth, PageHeight), "text"), {}, 0, uses});
        page = int(pages.size()) - 1;
        return PlaceOn(page, width, height, at);
    }
    int oldest = 0;
    for (int i = 1; i < int(pages.size()); ++i)
        if (pages[std::size_t(i)].lastUsed < pages[std::size_t(oldest)].lastUsed) oldest = i;
    // An emptied page takes any picture that passed the size test above, so the placing below
    // succeeds.
    DropPage(oldest);
    page = oldest;
    return PlaceOn(page, width, height, at);
}

// Returns null when there is nothing to draw, and stores that answer as well, so blank or failed
// text is not rasterised again. The pointer leads into `entries`: a later call may clear the page
// and erase the entry, so use it before asking for another.
const TextAtlas::Entry* TextAtlas::Get(const Font& face, int pixelSize, std::string_view text) {
    ++uses;
    if (auto found = entries.find(KeyView{&face, pixelSize, text}); found != entries.end()) {
        Stored& stored = found->second;
        if (stored.page >= 0) pages[std::size_t(stored.page)].lastUsed = uses;
        return stored.empty ? nullptr : &stored.entry;
    }

    Stored stored;
    stored.empty = text.find_first_not_of(' ') == text.npos;
    TTF_Font* ttf = stored.empty ? nullptr : face.Face(pixelSize);
    // SDL_ttf needs a zero-terminated string, which a string_view does not promise.
    scratch.assign(text);
    SDL_Surface* surface = ttf ? TTF_RenderUTF8_Blended(ttf, scratch.c_str(), {255, 255, 255, 255}) : nullptr;
    // Converted to a known layout, with alpha in the top eight bits of each pixel, for the shift
    // in the loop below.
    SDL_Surface* argb = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!argb) {
        stored.empty = true;
    } else {
        // White text: premultiplied, every channel is the coverage.
        Image picture(argb->w, argb->h);
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            // Rows are stepped by the pitch in bytes, which can be more than four times the width.
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
            std::uint8_t* out = picture.Row(y);
            for (int x = 0; x < argb->w; ++x) {
                std::uint8_t alpha = std::uint8_t(row[x] >> 24);
                out[4 * x] = out[4 * x + 1] = out[4 * x + 2] = out[4 * x + 3] = alpha;
            }
        }
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
        stored.entry.overshoot = face.Overshoot(text, pixelSize);

        int page = -1;
        PixelRect at;
        if (Place(picture.width, picture.height, page, at)) {
            Page& target = pages[std::size_t(page)];
            target.texture.Write(at, picture);
            // Without this a page just cleared would keep its old stamp and be the next one
            // cleared again.
            target.lastUsed = uses;
            stored.entry.texture = target.texture;
            stored.entry.rect = at;
            stored.page = page;
        } else {
            // Too large for a page, so it gets a texture of its own. The size is read before the
            // picture is moved.
            stored.entry.rect = {0, 0, picture.width, picture.height};
            stored.entry.texture = Texture::FromPremultiplied(std::move(picture), "text");
        }
    }
    // Added only after Place, which may erase entries to make room.
    auto [at, added] = entries.emplace(Key{&face, pixelSize, std::string(text)}, std::move(stored));
    return at->second.empty ? nullptr : &at->second.entry;
}

void TextAtlas::Draw(DrawList& list, const TextLayout& layout, const Transform2D& place, Color color) {
    if (color.a <= 0) return;
    // Unscaled text lands on whole pixels, so that it is drawn exactly as it was rasterised.
    Transform2D toPixels = place;
    // True only without scaling, rotation or skew, give or take a thousandth; other placements
    // keep their fractions.
    bool unscaled = std::abs(place.a - 1) < 1e-3f && std::abs(place.d - 1) < 1e-3f &&
                    std::abs(place.b) < 1e-3f && std::abs(place.c) < 1e-3f;
    if (unscaled) toPixels = Transform2D::Translation({std::round(place.tx), std::round(place.ty)});
    for (const TextLayout::Piece& piece : layout.pieces) {
        if (piece.end == piece.begin) continue;
        const Entry* entry = Get(*piece.face, layout.pixelSize, layout.PieceText(piece));
        if (!entry) continue;
        // Faces share the line's baseline; a picture lowered for tall capitals is raised as much.
        int ascent = piece.face == layout.font ? layout.metrics.ascent
                                               : piece.face->MetricsAt(layout.pixelSize).ascent;
        // With a line ascent of 20 and a face ascent of 16, the picture starts 4 lower and the
        // baselines meet; an overshoot of 1 makes that 3.
        float top = piece.top + float(layout.metrics.ascent - ascent - entry->overshoot);
        float left = piece.x, right = left + float(entry->rect.width),
              bottom = top + float(entry->rect.height);
        Vec2 corners[4] = {toPixels.Apply({left, top}), toPixels.Apply({right, top}),
                           toPixels.Apply({right, bottom}), toPixels.Apply({left, bottom})};
        float width = float(entry->texture.Width()), height = float(entry->texture.Height());
        Rect uv{float(entry->rect.x) / width, float(entry->rect.y) / height, float(entry->rect.width) / width,
                float(entry->rect.height) / height};
        list.AddQuad(entry->texture, corners, uv, color);
    }
}

}  // namespace Quenvar
