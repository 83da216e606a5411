/*
 * Moves pictures between encoded files and the flat RGBA rows of Image, with SDL_image doing the
 * coding. Load reads a file and passes its bytes to Decode, which leaves the pixel conversion to
 * FromSurface; a failure comes back as an empty optional, with a reason if the caller gave a place
 * for it. Premultiply and Unpremultiply rewrite the buffer in place.
 */
#include "engine/render/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "engine/io/Files.h"

namespace Quenvar {
namespace {

// Takes over the decoded surface and frees it whether or not the conversion works. Null means the
// decoder failed.
std::optional<Image> FromSurface(SDL_Surface* decoded, std::string* error) {
    if (!decoded) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!converted) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    Image image(converted->w, converted->h);
    SDL_LockSurface(converted);
    // SDL may pad its rows, so pitch can exceed width * 4 and a single block copy would shear the
    // picture.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.Row(y), static_cast<const std::uint8_t*>(converted->pixels) + y * converted->pitch,
                    std::size_t(image.width) * 4);
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return image;
}

}  // namespace

std::optional<Image> Image::Decode(std::span<const std::byte> bytes, std::string* error) {
    if (bytes.empty()) {
        if (error) *error = "no bytes";
        return std::nullopt;
    }
    // The stream reads the caller's bytes in place; the 1 given to IMG_Load_RW makes it close the
    // stream.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The decoders check their own input: a truncated or corrupt file is an error return, not a crash.
    return FromSurface(stream ? IMG_Load_RW(stream, 1) : nullptr, error);
}

std::optional<Image> Image::Load(const std::filesystem::path& file, std::string* error) {
    auto bytes = Files::Read(file);
    if (!bytes) {
        if (error) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    return Decode(std::as_bytes(std::span(*bytes)), error);
}

bool Image::SavePng(const std::filesystem::path& file) const {
    if (Empty()) return false;
    // The surface borrows the rgba buffer, so freeing it later leaves the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::uint8_t* p = Row(y) + std::size_t(x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::Premultiply() {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned alpha = rgba[i + 3];
        if (alpha == 255) continue;
        // Adding 127 rounds to nearest: 101 at alpha 128 gives 13055 / 255 = 51, where plain
        // division gives 50.
        for (int c = 0; c < 3; ++c) rgba[i + c] = std::uint8_t((rgba[i + c] * alpha + 127) / 255);
    }
}

void Image::Unpremultiply() {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned alpha = rgba[i + 3];
        // Alpha 0 would divide by zero, and opaque pixels need no change.
        if (alpha == 255 || alpha == 0) continue;
        // A colour above its alpha would overflow the byte: 200 at alpha 100 works out at 510 and
        // is held at 255.
        for (int c = 0; c < 3; ++c)
            rgba[i + c] = std::uint8_t(std::min(255u, (rgba[i + c] * 255 + alpha / 2) / alpha));
    }
}

}  // namespace Quenvar
