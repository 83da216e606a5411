#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace Quenvar {

/// The renderer of both hosts: SDL's `opengl` renderer where there is one, which blends premultiplied
/// colour, and its software renderer otherwise (which cannot, and so draws soft edges a little dark).
class SdlRenderer : public Renderer {
public:
    /// Draws into `window`, which must outlive it. Throws when no renderer can be made.
    SdlRenderer(SDL_Window* window, bool vsync);
    SdlRenderer(const SdlRenderer&) = delete;
    ~SdlRenderer() override;

    int Width() const override;
    int Height() const override;
    void Clear(Color color) override;
    void Draw(DrawList& list) override;
    Image ReadPixels() override;
    int LastBatchCount() const override { return batches; }

    void SetVsync(bool on);
    void Present();
    /// Runs what was drawn and waits until the driver has drawn it and let go of its work, leaving the frame
    /// in the back buffer: for a renderer whose frames are never shown. Only flushed, a software driver
    /// keeps queuing frames' work behind the one it draws, some 50 MB of it.
    void Finish();
    /// Whether textures blend as premultiplied colour; false on the software fallback.
    bool Premultiplies() const { return premultiplied; }

private:
    /// The GL context's flush, once looked up.
    void (*glFinish)() = nullptr;
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        /// The size of the pixels sent, which a picture decoded again for another window size changes.
        int width = 0;
        int height = 0;
    };
    SDL_Texture* Uploaded(Texture& texture);
    void FreeReleased();
    void Flush(const DrawList& list, SDL_Texture* texture, std::uint32_t clip);

    SDL_Renderer* renderer = nullptr;
    std::unordered_map<std::uint64_t, Upload> uploads;
    std::vector<std::uint64_t> released;
    std::vector<int> batch;
    int maxTextureSize = 0;
    int batches = 0;
    bool premultiplied = true;
    int blendMode = 0;
};

}  // namespace Quenvar
