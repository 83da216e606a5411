/*
 * Draws a frame's sorted commands through SDL and keeps a driver copy of each texture they use. A
 * draw first frees the copies of textures that are gone, then walks the commands, bringing each
 * texture up to date and gathering indices until the texture or clip changes, when the batch is
 * sent. Uploads are found by texture id and compared by version, so an unchanged picture costs one
 * lookup. Colour is premultiplied on the way in, blended so where the driver can, and turned back
 * when pixels are read. The finished frame is then either presented or waited for with `Finish`.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>

#include "engine/Log.h"

namespace Quenvar {
namespace {

// `Flush` hands the list's vertices to SDL by casting the pointer, without copying. These checks
// stop the build if the two layouts drift apart.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

int DriverIndex(const char* wanted) {
    for (int i = 0, count = SDL_GetNumRenderDrivers(); i < count; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, wanted) == 0) return i;
    }
    return -1;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window* window, bool vsync) {
    Uint32 flags = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    int opengl = DriverIndex("opengl");
    // The accelerated flag belongs to this attempt alone. The second one, with index -1, leaves
    // the choice to SDL and must be able to end at the software renderer.
    if (opengl >= 0) renderer = SDL_CreateRenderer(window, opengl, flags | SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        if (opengl >= 0) Log::Warning("no OpenGL drawing ({}); drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, flags);
    }
    if (!renderer) throw std::runtime_error(fmt::format("cannot draw in the window: {}", SDL_GetError()));

    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    // A driver that reports 0 names no limit, and 16384 is used in its place.
    maxTextureSize = std::min(info.max_texture_width ? info.max_texture_width : 16384,
                              info.max_texture_height ? info.max_texture_height : 16384);
    // Known ahead: SDL's software renderer takes no custom blend modes.
    premultiplied = std::strcmp(info.name, "software") != 0;
    // The result is source + destination * (1 - source alpha). Half-clear white is stored as 0.5
    // with alpha 0.5, and over white it gives 0.5 + 0.5 = 1. Ordinary blending multiplies by alpha
    // once more and gives 0.25 + 0.5 = 0.75, which is the dark edge of the fallback.
    blendMode = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                           SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                           SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    frame.SetBounds(Width(), Height());
}

SdlRenderer::~SdlRenderer() {
    // Textures go before their renderer, because destroying an SDL renderer also frees the
    // textures made with it.
    for (auto& [id, upload] : uploads) SDL_DestroyTexture(upload.texture);
    SDL_DestroyRenderer(renderer);
}

int SdlRenderer::Width() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return width;
}

int SdlRenderer::Height() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return height;
}

void SdlRenderer::SetVsync(bool on) {
    SDL_RenderSetVSync(renderer, on ? 1 : 0);
}

void SdlRenderer::Present() {
    SDL_RenderPresent(renderer);
}

void SdlRenderer::Finish() {
    // SDL's own queue is emptied into the driver first; otherwise the wait below would not cover
    // what SDL still holds.
    SDL_RenderFlush(renderer);
    // The GL context's own queue too: a software driver holds each draw's data until it is drawn. Looked
    // up by this renderer, since the GL library may be another one after the video system restarts.
    if (!SDL_GL_GetCurrentContext()) return;
    if (!glFinish) glFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    if (glFinish) glFinish();
}

void SdlRenderer::Clear(Color color) {
    VertexColor c = VertexColor::Premultiplied(color);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
}

void SdlRenderer::FreeReleased() {
    released.clear();
    Texture::TakeReleased(released);
    for (std::uint64_t id : released) {
        auto found = uploads.find(id);
        // The released ids are not specific to this renderer, so one that was never drawn here has
        // no entry.
        if (found == uploads.end()) continue;
        SDL_DestroyTexture(found->second.texture);
        uploads.erase(found);
    }
}

// Returns the driver's copy of the texture, sending pixels only when the version differs from the
// one last seen. Null means that it cannot be drawn, and `Draw` skips the command.
SDL_Texture* SdlRenderer::Uploaded(Texture& texture) {
    auto [at, added] = uploads.try_emplace(texture.Id());
    Upload& upload = at->second;
    if (!added && upload.version == texture.Version()) return upload.texture;

    // A picture whose pixels were let go once another renderer held it is decoded again for this one.
    if (!texture.RestorePixels()) {
        // With no pixels to send, the old copy goes on being used. Noting the version keeps the
        // next draws from trying to restore it again.
        upload.version = texture.Version();
        return upload.texture;
    }
    const Image& pixels = texture.Pixels();
    if (!added && upload.texture && (upload.width != pixels.width || upload.height != pixels.height)) {
        // Another rendition of the picture: a new upload of its size.
        SDL_DestroyTexture(upload.texture);
        upload.texture = nullptr;
        // Sends the entry through the creation branch below, as if it were new.
        added = true;
    }
    if (added) {
        if (pixels.width > maxTextureSize || pixels.height > maxTextureSize) {
            Log::Warning("the picture {} is {}x{}, larger than this display can draw", texture.Name(),
                         pixels.width, pixels.height);
        } else {
            upload.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               pixels.width, pixels.height);
        }
        if (!upload.texture) {
            if (pixels.width <= maxTextureSize)
                Log::Warning("cannot upload {}: {}", texture.Name(), SDL_GetError());
            // The version is noted on failure too, so later frames return null at the top and do
            // not repeat the warning.
            upload.version = texture.Version();
            return nullptr;
        }
        upload.width = pixels.width;
        upload.height = pixels.height;
        SDL_SetTextureScaleMode(upload.texture, SDL_ScaleModeLinear);
        if (premultiplied && SDL_SetTextureBlendMode(upload.texture, SDL_BlendMode(blendMode)) != 0) {
            Log::Warning("this renderer cannot blend premultiplied colour; soft edges will look dark");
            // One refusal settles it for this renderer: later textures go straight to ordinary
            // blending, as this one does on the next line.
            premultiplied = false;
        }
        if (!premultiplied) SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
        // The whole picture is sent next, so the pending band is taken and dropped; left in place,
        // it would be sent again with the next change.
        texture.TakeChanged();
        SDL_UpdateTexture(upload.texture, nullptr, pixels.rgba.data(), pixels.width * 4);
    } else if (upload.texture) {
        // Text atlases change a band at a time; send only that.
        PixelRect band = texture.TakeChanged();
        if (!band.Empty()) {
            // The source starts at the band's first pixel, four bytes to a pixel, so x = 10 begins
            // 40 bytes into the row. The pitch stays that of the full picture, since the band's
            // rows lie that far apart in memory.
            SDL_Rect area{band.x, band.y, band.width, band.height};
            SDL_UpdateTexture(upload.texture, &area, pixels.Row(band.y) + std::size_t(band.x) * 4,
                              pixels.width * 4);
        }
    }
    upload.version = texture.Version();
    // The driver holds the picture now; a picture that can be decoded again need not be held twice.
    texture.ReleasePixels();
    return upload.texture;
}

void SdlRenderer::Flush(const DrawList& list, SDL_Texture* texture, std::uint32_t clip) {
    // Covers the first change of texture in `Draw`, when nothing has been gathered yet, and a list
    // with nothing to draw.
    if (batch.empty()) return;
    const PixelRect& area = list.Clip(clip);
    if (clip == 0) {
        SDL_RenderSetClipRect(renderer, nullptr);
    } else {
        SDL_Rect rect{area.x, area.y, area.width, area.height};
        SDL_RenderSetClipRect(renderer, &rect);
    }
    // All the list's vertices are passed each time, and the batch picks its own by index. This is
    // why indices from different commands can be joined without being renumbered.
    auto vertices = list.Vertices();
    SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       int(vertices.size()), batch.data(), int(batch.size()));
    batch.clear();
    ++batches;
}

void SdlRenderer::Draw(DrawList& list) {
    FreeReleased();
    batches = 0;
    auto commands = list.Commands();
    auto indices = list.Indices();
    SDL_Texture* current = nullptr;
    std::uint32_t currentClip = 0;
    for (std::uint32_t index : list.SortedOrder()) {
        const DrawList::Command& command = commands[index];
        SDL_Texture* texture = Uploaded(const_cast<Texture&>(command.texture));
        if (!texture || command.indexCount == 0) continue;
        // Only neighbours in sorted order are joined, as moving a command would change what covers
        // what. Textures A, A, B, A under one clip make three batches. Commands skipped above do
        // not split a batch.
        if (texture != current || command.clip != currentClip) {
            Flush(list, current, currentClip);
            current = texture;
            currentClip = command.clip;
        }
        auto from = indices.subspan(command.firstIndex, command.indexCount);
        batch.insert(batch.end(), from.begin(), from.end());
    }
    Flush(list, current, currentClip);
    // Leaves no clip behind for whatever is drawn next.
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Must run before `Present`, after which SDL does not promise what the back buffer holds. If
// reading fails, a warning is logged and the picture is still returned at full size.
Image SdlRenderer::ReadPixels() {
    Image image(Width(), Height());
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) !=
        0)
        Log::Warning("cannot read the screen back: {}", SDL_GetError());
    image.Unpremultiply();
    return image;
}

}  // namespace Quenvar
