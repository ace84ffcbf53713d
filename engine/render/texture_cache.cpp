/*
 * Keeps one SDL texture per image, keyed by the image's address, and fills it again when the
 * image's version changes. get checks that the entry still belongs to the image and calls upload
 * only when the versions differ. dropDead frees the textures of expired images and the destructor
 * frees the rest, so the SDL renderer has to outlive the cache.
 */
#include "engine/render/texture_cache.h"

#include "engine/core/log.h"

namespace eng {

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

namespace {
bool allOpaque(const Image& image) {
    const std::uint8_t* p = image.data();
    // Widening to size_t before multiplying keeps the byte count of a huge image from overflowing
    // int.
    const std::uint8_t* end = p + static_cast<std::size_t>(image.width()) * image.height() * 4;
    for (p += 3; p < end; p += 4)
        if (*p != 255) return false;
    return true;
}
}  // namespace

TextureCache::Texture TextureCache::get(const std::shared_ptr<Image>& image) {
    if (!image || image->empty()) return {};
    // A new image gets an empty entry here, whose weak pointer locks to null and so fails the
    // comparison below, just as a reused address does.
    Entry& entry = entries_[image.get()];
    // A dead image's address can be reused by a new one: the weak pointer tells them apart.
    if (entry.image.lock() != image) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry = Entry{image};
    }
    if (entry.version != image->version() && !upload(*image, entry)) return {};
    // After a failed creation the versions match, so this hands back a null texture without
    // another try until the image changes.
    return {entry.texture, entry.opaque};
}

bool TextureCache::upload(const Image& image, Entry& entry) {
    // A new version of the same size reuses the texture; only a change of size makes a new one.
    if (!entry.texture || entry.width != image.width() || entry.height != image.height()) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(),
                                          image.height());
        entry.width = image.width();
        entry.height = image.height();
        if (!entry.texture) {
            // Remember the version so a broken image is reported once, not every frame.
            entry.version = image.version();
            Log::error(cat("cannot make a ", image.width(), "x", image.height(), " texture: ", SDL_GetError()));
            return false;
        }
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    entry.version = image.version();
    entry.opaque = allOpaque(image);
    ++uploads_;
    if (SDL_UpdateTexture(entry.texture, nullptr, image.data(), image.width() * 4) != 0) {
        Log::error(cat("cannot upload a ", image.width(), "x", image.height(), " texture: ", SDL_GetError()));
        return false;
    }
    return true;
}

void TextureCache::dropDead() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.image.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
