#pragma once
// The SDL textures of the images one renderer draws. An image is uploaded on first use and again
// when its version changes; its texture goes once the image itself is gone.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/image.h"

namespace eng {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct Texture {
        SDL_Texture* texture = nullptr;  // nullptr (logged once per image) when it cannot be made
        bool opaque = false;             // every pixel has full alpha: drawing it needs no blending
    };
    /// The image's texture, up to date.
    Texture get(const std::shared_ptr<Image>& image);
    /// Releases the textures of images that died.
    void dropDead();
    std::size_t size() const { return entries_.size(); }
    std::uint64_t uploads() const { return uploads_; }

private:
    struct Entry {
        std::weak_ptr<Image> image;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0, height = 0;
        bool opaque = false;
    };
    bool upload(const Image& image, Entry& entry);

    SDL_Renderer* renderer_;
    std::unordered_map<const Image*, Entry> entries_;
    std::uint64_t uploads_ = 0;
};

}  // namespace eng
