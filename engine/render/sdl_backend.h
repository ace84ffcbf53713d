#pragma once
// The drawing path both backends share: an SDL_Renderer that draws reference-pixel triangles
// letterboxed onto whatever it renders to (a window or an offscreen surface).
#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/backend.h"
#include "engine/render/letterbox.h"
#include "engine/render/texture_cache.h"

namespace eng {

/// The colour of the bars beside or above the picture on screens of another shape.
constexpr Color kLetterboxBars{0.23f, 0.22f, 0.24f, 1};

class SdlBackend : public RenderBackend {
public:
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void beginFrame(Color clear) override;
    void beginPartialFrame(Color clear, Rect area) override;
    void drawTriangles(const std::shared_ptr<Image>& image, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend = BlendMode::Alpha) override;
    void setClip(std::optional<Rect> clip) override;
    void endFrame() override;
    /// The picture area of the frame drawn last, at the target's own resolution.
    bool readFrame(Image& out) override;
    /// True while the target keeps the size it had at the last beginFrame.
    bool holdsLastFrame() const override;
    bool canRedrawPart() const override { return holdsLastFrame(); }

    bool ready() const { return renderer_ != nullptr; }
    /// Where the picture sits on the target, as of the last beginFrame.
    const Letterbox& letterbox() const { return box_; }
    const TextureCache* textures() const { return textures_.get(); }

protected:
    SdlBackend() = default;
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    bool software() const { return software_; }
    /// Takes ownership of the renderer the subclass made.
    void attach(SDL_Renderer* renderer);
    /// Destroys textures and renderer; subclasses call it before freeing what the renderer draws on.
    void release();

private:
    /// Moves the triangles of quarter-turned pictures a little off true (software renderer only).
    void keepTurnedQuadsOffTheCopyPath(const int* indices, int count);

    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    std::shared_ptr<Image> white_ = std::make_shared<Image>(1, 1, 0xffffffffu);
    Letterbox box_;
    int drawnWidth_ = -1, drawnHeight_ = -1;  // output size at the last beginFrame
    std::vector<SDL_Vertex> scratch_;
    bool clipEmpty_ = false;
    std::optional<SDL_Rect> area_;  // target pixels a partial frame redraws
    bool software_ = false;         // SDL's software renderer: vertices go onto whole pixels (see drawTriangles)
};

}  // namespace eng
