#pragma once
// Draws the frame: the main camera's background, the world's renderers in sorting order, then the
// screen layers (UI, overlays). Holds the backend it draws with: the window's once it opened,
// an offscreen 1080x1920 software target otherwise.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/system.h"
#include "engine/render/backend.h"
#include "engine/render/draw_list.h"

namespace eng {

class World;

class RenderSystem : public System {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    /// Records the frame and draws it onto the backend unless the backend still shows that very
    /// frame: a frame in which nothing changed costs building its triangles, not drawing them.
    void render(World& world) override;
    /// Whether the last render() drew (false: the backend already showed that frame).
    bool lastFrameDrawn() const { return lastDrawn_; }
    /// The next render() draws in full (the window was exposed, say).
    void invalidate() { shownValid_ = false; }
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    std::uint64_t framesSkipped() const { return framesSkipped_; }
    /// Frames drawn only where they changed (counted in framesDrawn too).
    std::uint64_t framesPartial() const { return framesPartial_; }

    /// The backend frames go to (made offscreen on first use when none was set).
    RenderBackend& backend();
    /// Replaces the backend; returns the previous one (the window hands it back when it closes).
    std::unique_ptr<RenderBackend> setBackend(std::unique_ptr<RenderBackend> backend);

    /// Draws a frame now and reads it back at the reference size, opaque: what the player sees.
    bool captureFrame(Image& out);
    /// captureFrame saved as PNG; false with `error` set on failure.
    bool screenshot(const std::string& path, std::string* error = nullptr);

private:
    void record(World& world, RenderBackend& target);

    World& world_;
    std::unique_ptr<RenderBackend> backend_;
    DrawList lists_[2];
    std::vector<Rect> areas_;  // changed parts of the frame being drawn
    int shown_ = 0;            // the list the backend shows
    bool shownValid_ = false;
    bool lastDrawn_ = false;
    std::uint64_t framesDrawn_ = 0, framesSkipped_ = 0, framesPartial_ = 0;
};

}  // namespace eng
