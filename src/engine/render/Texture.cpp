/*
 * Holds pictures behind shared handles and tracks what a renderer must upload or free. Pixels come
 * from a decoded file or from memory and are stored premultiplied; a decoded picture also keeps
 * its file's bytes, so its pixels can be dropped and decoded again. Writes raise a version and
 * widen a band of changed rows, which `TakeChanged` hands over and resets. When the last handle
 * goes, the picture's id joins a locked list that `TakeReleased` empties.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/Log.h"
#include "engine/io/Files.h"

namespace Quenvar {
namespace {

// Counting starts at 1 because `Id` returns 0 for an empty handle. Atomic, as textures may be made
// on several threads at once.
std::atomic<std::uint64_t> nextId{1};

/// Never destroyed: textures held in statics are let go while the program exits.
struct Released {
    std::mutex mutex;
    std::vector<std::uint64_t> ids;
};

Released& TheReleased() {
    static auto* released = new Released;
    return *released;
}

}  // namespace

// Handles copied from one another share this, so a write through one shows in all of them.
// `pixels` has its own stored size, which may differ from `width` and `height`.
struct Texture::Data {
    Image pixels;
    /// The size drawn as.
    int width = 0;
    int height = 0;
    /// The file's bytes, to decode the pixels again after they were let go; none for pictures made in
    /// memory or written to.
    std::shared_ptr<const std::vector<std::byte>> encoded;
    std::string name;
    std::uint64_t id = nextId++;
    std::uint64_t version = 1;
    /// The rows written since the renderer last looked, so that it sends only those.
    int dirtyTop = 0;
    int dirtyBottom = 0;

    // Runs on whichever thread drops the last handle, so it only queues the id under the lock and
    // leaves freeing the upload to whoever collects it.
    ~Data() {
        auto& released = TheReleased();
        std::lock_guard lock(released.mutex);
        released.ids.push_back(id);
    }
};

Texture Texture::Decode(std::span<const std::byte> bytes, std::string_view name, int drawnWidth,
                        int drawnHeight) {
    std::string error;
    auto image = Image::Decode(bytes, &error);
    if (!image) {
        Log::Warning("cannot load the picture {}: {}", name, error);
        return {};
    }
    Texture texture = FromImage(std::move(*image), std::string(name));
    texture.data->encoded = std::make_shared<const std::vector<std::byte>>(bytes.begin(), bytes.end());
    // Both sizes must be positive to count. A 512 × 256 file given 1024 × 512 reports the latter
    // from `Width` and `Height`, while its pixels stay 512 × 256.
    if (drawnWidth > 0 && drawnHeight > 0) {
        texture.data->width = drawnWidth;
        texture.data->height = drawnHeight;
    }
    return texture;
}

Texture Texture::Load(const std::filesystem::path& file) {
    auto bytes = Files::Read(file);
    if (!bytes) {
        Log::Warning("cannot load the picture {}: cannot read it", file.string());
        return {};
    }
    return Decode(std::as_bytes(std::span(*bytes)), file.string());
}

Texture Texture::FromImage(Image image, std::string name) {
    image.Premultiply();
    return FromPremultiplied(std::move(image), std::move(name));
}

Texture Texture::FromPremultiplied(Image image, std::string name) {
    if (image.Empty()) return {};
    auto data = std::make_shared<Data>();
    data->width = image.width;
    data->height = image.height;
    data->pixels = std::move(image);
    data->name = std::move(name);
    return Texture(std::move(data));
}

const Texture& Texture::White() {
    static const auto* white = [] {
        Image pixel(1, 1);
        // All four channels at 255: with full alpha, straight and premultiplied values are the
        // same, so no conversion is needed.
        std::memset(pixel.rgba.data(), 255, 4);
        return new Texture(FromPremultiplied(std::move(pixel), "white"));
    }();
    return *white;
}

int Texture::Width() const {
    return data ? data->width : 0;
}

int Texture::Height() const {
    return data ? data->height : 0;
}

const std::string& Texture::Name() const {
    static const std::string none;
    return data ? data->name : none;
}

const Image& Texture::Pixels() const {
    static const Image none;
    return data ? data->pixels : none;
}

bool Texture::RestorePixels() {
    if (!data) return false;
    if (!data->pixels.Empty()) return true;
    if (!data->encoded) return false;
    std::string error;
    auto image = Image::Decode(*data->encoded, &error);
    if (!image) {
        Log::Warning("cannot decode the picture {} again: {}", data->name, error);
        return false;
    }
    image->Premultiply();
    // The version stays as it was, since these are the same pixels as before and not a change to
    // upload.
    data->pixels = std::move(*image);
    return true;
}

void Texture::ReleasePixels() {
    // Without the encoded bytes this does nothing, because the pixels would be the only copy.
    if (data && data->encoded) data->pixels = Image();
}

bool Texture::Redecode(std::span<const std::byte> bytes) {
    // Refuses pictures made in memory, written to or erased, as none of them has file bytes to
    // replace.
    if (!data || !data->encoded) return false;
    std::string error;
    auto image = Image::Decode(bytes, &error);
    if (!image) {
        Log::Warning("cannot load the picture {}: {}", data->name, error);
        return false;
    }
    image->Premultiply();
    data->pixels = std::move(*image);
    data->encoded = std::make_shared<const std::vector<std::byte>>(bytes.begin(), bytes.end());
    // The whole picture is new; the renderer sees the size it has and makes its upload again if it changed.
    data->dirtyTop = 0;
    data->dirtyBottom = data->pixels.height;
    ++data->version;
    return true;
}

void Texture::Write(PixelRect area, const Image& source, int sourceX, int sourceY) {
    if (!data) return;
    // Written pixels cannot be decoded again: they stay.
    RestorePixels();
    // Must follow `RestorePixels`, which needs these bytes if the pixels were let go. Dropping
    // them also stops a later decode from undoing the write.
    data->encoded.reset();
    Image& pixels = data->pixels;
    area = area.Intersect({0, 0, pixels.width, pixels.height});
    // Clip to the source as well, keeping the two corners in step.
    int width = std::min(area.width, source.width - sourceX);
    int height = std::min(area.height, source.height - sourceY);
    if (width <= 0 || height <= 0 || sourceX < 0 || sourceY < 0) return;
    for (int row = 0; row < height; ++row)
        std::memcpy(pixels.Row(area.y + row) + std::size_t(area.x) * 4,
                    source.Row(sourceY + row) + std::size_t(sourceX) * 4, std::size_t(width) * 4);
    // An empty band is replaced; otherwise the two are joined into one. Rows 10 to 20 and then 40
    // to 50 give 10 to 50, so the untouched rows between are sent as well.
    if (data->dirtyBottom <= data->dirtyTop) {
        data->dirtyTop = area.y;
        data->dirtyBottom = area.y + height;
    } else {
        data->dirtyTop = std::min(data->dirtyTop, area.y);
        data->dirtyBottom = std::max(data->dirtyBottom, area.y + height);
    }
    ++data->version;
}

void Texture::Erase() {
    if (!data) return;
    // Brings the buffer back to its full size first; released pixels would leave nothing to fill.
    RestorePixels();
    data->encoded.reset();
    std::fill(data->pixels.rgba.begin(), data->pixels.rgba.end(), std::uint8_t(0));
    ++data->version;
    data->dirtyTop = 0;
    data->dirtyBottom = data->pixels.height;
}

std::uint64_t Texture::Id() const {
    return data ? data->id : 0;
}

std::uint64_t Texture::Version() const {
    return data ? data->version : 0;
}

PixelRect Texture::TakeChanged() {
    if (!data || data->dirtyBottom <= data->dirtyTop) return {};
    // Spans the full stored width, since only rows are tracked, and is measured in stored pixels,
    // not the drawn size.
    PixelRect band{0, data->dirtyTop, data->pixels.width, data->dirtyBottom - data->dirtyTop};
    data->dirtyTop = data->dirtyBottom = 0;
    return band;
}

void Texture::TakeReleased(std::vector<std::uint64_t>& into) {
    auto& released = TheReleased();
    std::lock_guard lock(released.mutex);
    // Appends, keeping what `into` already holds; clearing the list afterwards means each id is
    // handed out once.
    into.insert(into.end(), released.ids.begin(), released.ids.end());
    released.ids.clear();
}

}  // namespace Quenvar
