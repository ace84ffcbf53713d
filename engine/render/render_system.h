#pragma once
// Draws the frame: the main camera's background, the world's renderers in sorting order, then the
// screen layers (UI, overlays). Holds the backend it draws with: the window's once it opened,
// an offscreen 1080x1920 software target otherwise.
#include <memory>
#include <string>

#include "engine/core/system.h"
#include "engine/render/backend.h"

namespace eng {

class World;

class RenderSystem : public System {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    void render(World& world) override;

    /// The backend frames go to (made offscreen on first use when none was set).
    RenderBackend& backend();
    /// Replaces the backend; returns the previous one (the window hands it back when it closes).
    std::unique_ptr<RenderBackend> setBackend(std::unique_ptr<RenderBackend> backend);

    /// Draws a frame now and reads it back at the reference size, opaque: what the player sees.
    bool captureFrame(Image& out);
    /// captureFrame saved as PNG; false with `error` set on failure.
    bool screenshot(const std::string& path, std::string* error = nullptr);

private:
    World& world_;
    std::unique_ptr<RenderBackend> backend_;
};

}  // namespace eng
