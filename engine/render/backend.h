#pragma once
// The drawing primitive every renderer, the UI and the overlays use: textured, coloured triangles in
// reference screen pixels. Backends (the SDL window, the offscreen software target) map reference
// pixels onto their real size and upload images as textures.
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace eng {

struct Vertex {
    Vec2 position;  // reference pixels
    Vec2 uv;        // 0..1 of the image, origin top-left
    Color color;
};

enum class BlendMode { Alpha, Additive };

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void beginFrame(Color clear) = 0;
    /// Starts a frame that redraws only `area` (reference pixels) over the last one: the area is
    /// cleared and every later draw is clipped to it. Backends that cannot keep their last frame
    /// redraw everything.
    virtual void beginPartialFrame(Color clear, Rect area) {
        (void)area;
        beginFrame(clear);
    }
    /// `image` null draws untextured (vertex colour only).
    virtual void drawTriangles(const std::shared_ptr<Image>& image, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendMode blend = BlendMode::Alpha) = 0;
    /// Clips later draws to a rectangle in reference pixels; nullopt clears the clip.
    virtual void setClip(std::optional<Rect> clip) = 0;
    virtual void endFrame() = 0;
    /// The last finished frame at reference size (1080x1920) or the backend's own size.
    virtual bool readFrame(Image& out) = 0;
    /// Whether the target still shows its last frame as drawn (same size, nothing drawn over it), so
    /// an identical frame need not be drawn again.
    virtual bool holdsLastFrame() const { return false; }
    /// Whether beginPartialFrame can draw over the last frame (a presented GPU back buffer is gone).
    virtual bool canRedrawPart() const { return false; }
    /// Whether readFrame can still read the last frame (a window's presented frame cannot be).
    virtual bool frameReadable() const { return true; }
};

}  // namespace eng
