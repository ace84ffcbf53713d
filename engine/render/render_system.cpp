/*
 * Turns the world into a frame through two draw lists. record() plays the background, renderers
 * and screen layers into the list not on show; render() compares it with the one on show, then
 * skips drawing, replays only the changed areas, or replays everything. The lists swap roles only
 * after a draw, so the one at shown_ keeps describing what the backend was last given.
 * captureFrame() and screenshot() go through the same render() before reading back.
 */
#include "engine/render/render_system.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/image_resize.h"
#include "engine/render/offscreen_backend.h"
#include "engine/render/renderer.h"

namespace eng {
namespace {
// Past this share of the screen a partial redraw saves too little to be worth its clipping.
constexpr float kPartialAreaLimit = 0.6f;
}  // namespace

RenderSystem::RenderSystem(World& world) : world_(world) {}
RenderSystem::~RenderSystem() = default;

RenderBackend& RenderSystem::backend() {
    if (!backend_) backend_ = std::make_unique<OffscreenBackend>();
    return *backend_;
}

std::unique_ptr<RenderBackend> RenderSystem::setBackend(std::unique_ptr<RenderBackend> backend) {
    std::swap(backend_, backend);
    // The new backend has not drawn the recorded frame, so the next render() must replay in full.
    shownValid_ = false;
    return backend;
}

void RenderSystem::render(World& world) {
    RenderBackend& target = backend();
    DrawList& next = lists_[1 - shown_];
    record(world, next);
    if (shownValid_ && target.holdsLastFrame() && next.sameAs(lists_[shown_])) {
        next.releasePictures();
        lastDrawn_ = false;
        ++framesSkipped_;
        return;
    }
    // Only parts changed (a pulsing button, a moving tool): redraw those parts over the last frame.
    bool partial = shownValid_ && target.canRedrawPart() && next.changedAreas(lists_[shown_], areas_);
    float covered = 0;
    // Overlapping areas count twice: two areas of 0.35 of the screen each make 0.7, over the 0.6
    // limit, so the frame is replayed in full.
    for (const Rect& r : areas_) covered += r.w * r.h;
    partial = partial && covered < kPartialAreaLimit * kReferenceWidth * kReferenceHeight;
    if (partial)
        for (const Rect& r : areas_) next.replayPart(target, r);
    else
        next.replay(target);
    next.releasePictures();
    framesPartial_ += partial;
    shown_ = 1 - shown_;
    shownValid_ = true;
    lastDrawn_ = true;
    ++framesDrawn_;
}

void RenderSystem::record(World& world, RenderBackend& target) {
    // Without a main camera the background is black and only the screen layers draw.
    Camera* camera = Camera::main();
    target.beginFrame(camera ? camera->backgroundColor : Color::black());
    auto* list = world.system<RenderList>();
    if (camera && list) {
        DrawContext ctx{target, *camera, camera->worldToScreen()};
        for (Renderer* r : list->sorted())
            if (r->visible) r->draw(ctx);
    }
    if (list) {
        // A copy: a layer may remove itself while it draws.
        auto layers = list->screenLayers();
        for (auto& [order, layer] : layers) {
            // Drops a clip the previous layer may have left, which would cut this one.
            target.setClip(std::nullopt);
            layer->drawScreen(target);
        }
    }
    target.setClip(std::nullopt);
    target.endFrame();
}

bool RenderSystem::captureFrame(Image& out) {
    if (!backend().frameReadable()) invalidate();  // a presented window frame is drawn once more
    render(world_);
    Image frame;
    if (!backend().readFrame(frame)) return false;
    int w = static_cast<int>(kReferenceWidth), h = static_cast<int>(kReferenceHeight);
    // A target of another size, such as a 540x960 surface, is scaled to the reference size.
    if (frame.width() != w || frame.height() != h) frame = resizeBilinear(frame, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) frame.pixel(x, y)[3] = 255;
    out = std::move(frame);
    out.touch();
    return true;
}

bool RenderSystem::screenshot(const std::string& path, std::string* error) {
    std::string why;
    Image frame;
    if (!captureFrame(frame))
        why = "the frame could not be drawn or read back";
    else
        frame.savePng(path, &why);
    // An empty message means success; error is left untouched then.
    if (why.empty()) return true;
    Log::error("screenshot " + path + ": " + why);
    if (error) *error = why;
    return false;
}

}  // namespace eng
