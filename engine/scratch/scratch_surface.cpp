/*
 * Drives a scratch mask from the pointer and a brush point in the world. Awake swaps the
 * renderer's sprite for the masked one; after that, Update turns the brush position into mask
 * texels, prints there, and measures the progress when something changed. A fill or clear only
 * marks a measurement as due, and a later frame's Update carries it out. The previous texel
 * position and the cached print carry over between frames.
 */
#include "engine/scratch/scratch_surface.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/prefs.h"
#include "engine/input/pointer.h"
#include "engine/render/sprite_renderer.h"

namespace eng {
namespace {

// The default brush's texels across, before it is sized to the mask.
constexpr int kDefaultBrushTexels = 64;

}  // namespace

void ScratchSurface::fields(Fields<ScratchSurface> f) {
    f.add("mode", &ScratchSurface::mode);
    f.add("brushPoint", &ScratchSurface::brushPoint);
    f.add("brushScale", &ScratchSurface::brushScale);
    f.add("eraseTexture", &ScratchSurface::eraseTexture);
    f.add("startFilled", &ScratchSurface::startFilled);
    f.add("scrubSound", &ScratchSurface::scrubSound);
}

void ScratchSurface::setMode(ScratchMode m) {
    mode = m;
    mask_.mode = m;
}

void ScratchSurface::Awake() {
    if (!initialise()) return;
    if (startFilled) {
        // Fills the mask directly and sets the progress by hand, so no measurement is left due and
        // no sound starts for a surface that begins filled.
        mask_.fillInstantly();
        progress_ = 1.0f;
    }
}

bool ScratchSurface::initialise() {
    // The mode may hold a number outside the enum, so it is checked before it reaches the mask.
    if (mode != ScratchMode::Erase && mode != ScratchMode::Restore) {
        Log::error(cat("ScratchSurface on '", gameObject()->path(), "': unknown mode ", static_cast<int>(mode),
                       ", using Erase"));
        mode = ScratchMode::Erase;
    }
    measureDue_ = false;
    stroking_ = false;
    mask_.mode = mode;
    progress_ = 0.0f;
    renderer_ = GetComponent<SpriteRenderer>();
    if (!renderer_) {
        Log::error("ScratchSurface on '" + gameObject()->path() + "': no SpriteRenderer to mask");
        return false;
    }
    if (!mask_.init(renderer_->sprite)) {
        Log::error("ScratchSurface on '" + gameObject()->path() + "': the SpriteRenderer has no sprite to mask");
        return false;
    }
    // From here the renderer holds the masked sprite. A later reset passes that sprite to init,
    // which finds the original through it.
    renderer_->sprite = mask_.maskedSprite();
    return true;
}

// Progress returns to 0 and the whole picture shows, also for a surface with startFilled, as only
// Awake looks at that flag.
void ScratchSurface::reset() { initialise(); }

void ScratchSurface::fillInstantly() {
    mask_.fillInstantly();
    measureNextFrame();
}

void ScratchSurface::clearInstantly() {
    mask_.clearInstantly();
    measureNextFrame();
}

void ScratchSurface::measureNextFrame() {
    measureDue_ = true;
    // Update compares against this frame number, so an Update later in the same frame does not yet
    // measure, unless the brush also changed the mask.
    changedFrame_ = gameObject()->world()->clock().frameCount;
}

void ScratchSurface::Update() {
    // The brush runs before the due test, so a pending measurement neither delays a print nor
    // breaks the stroke.
    bool brushed = applyBrush();
    bool due = measureDue_ && gameObject()->world()->clock().frameCount > changedFrame_;
    if (!brushed && !due) return;
    measure();
}

void ScratchSurface::measure() {
    measureDue_ = false;
    float now = mask_.erasedFraction();
    // The comparison must come before progress_ is overwritten. It also sees values given to
    // setProgress, so measuring the same value again stays silent.
    if (now != progress_ && scrubSound && !scrubSound->isPlaying() && soundOn()) scrubSound->Play();
    progress_ = now;
}

void ScratchSurface::stopSound() {
    if (scrubSound) scrubSound->Stop();
}

bool ScratchSurface::applyBrush() {
    auto* pointer = gameObject()->world()->system<PointerDevice>();
    if (!pointer || !pointer->isDown() || !brushPoint || !mask_.ready()) {
        // Forgets the stroke, so the next press begins with a single print and draws no line from
        // where the last one ended.
        stroking_ = false;
        return false;
    }
    Vec2 at = worldToTexel(brushPoint->position());
    const BrushShape& print = currentPrint();
    // Joining the previous position to this one leaves no gaps however fast the tool moves.
    bool changed = stroking_ ? mask_.stroke(print, lastTexel_, at) : mask_.stamp(print, at);
    // Stored even when no texel changed, so a stroke that enters from outside the mask joins up
    // correctly.
    lastTexel_ = at;
    stroking_ = true;
    return changed;
}

Vec2 ScratchSurface::worldToTexel(Vec3 world) const {
    const Sprite* sprite = mask_.maskedSprite().get();
    if (!sprite) return {};
    Vec3 local = transform()->InverseTransformPoint(world);
    Vec2 size = sprite->worldSize();
    float u = local.x / size.x + sprite->pivot.x;
    float v = local.y / size.y + sprite->pivot.y;  // 0 at the bottom
    if (renderer_ && renderer_->flipX) u = 1.0f - u;
    if (renderer_ && renderer_->flipY) v = 1.0f - v;
    // Turns v over, as texel rows count from the top. On a sprite 2 units high with pivot 0.5,
    // local y 0.5 gives v 0.75, which is row 25 of 100. Points off the sprite give texels outside
    // the mask, and stamp clips those.
    return {u * mask_.width(), (1.0f - v) * mask_.height()};
}

const BrushShape& ScratchSurface::currentPrint() {
    if (!shapeBuilt_ || shapeSource_ != eraseTexture.get()) {
        shape_ = eraseTexture ? BrushShape::fromSprite(*eraseTexture) : BrushShape::disc(kDefaultBrushTexels);
        if (eraseTexture && shape_.empty())
            Log::error("ScratchSurface on '" + gameObject()->path() + "': erase texture '" +
                       eraseTexture->resourcePath() + "' has no picture; using the round brush");
        if (shape_.empty()) shape_ = BrushShape::disc(kDefaultBrushTexels);
        shapeSource_ = eraseTexture.get();
        shapeBuilt_ = true;
        // An empty print has width 0, while the sizes below are at least 1, so a new shape is
        // resized even when its print size equals the old one.
        print_ = {};
    }
    const Sprite* cover = mask_.maskedSprite().get();
    if (!cover) return print_;
    Vec2 brushWorld =
        eraseTexture && eraseTexture->image ? eraseTexture->worldSize() : Vec2{kDefaultBrushSize, kDefaultBrushSize};
    Vec3 scale = transform()->lossyScale();
    // World size to mask texels on one axis. The surface's scale divides, because an enlarged
    // surface has larger texels: 0.5 units at scale 2 and 100 pixels per unit make 25 texels. A
    // scale near zero counts as 1, which avoids dividing by it.
    auto texels = [&](float world, float brushScaleAxis, float surfaceScale) {
        float s = std::fabs(surfaceScale) > 1e-6f ? std::fabs(surfaceScale) : 1.0f;
        return std::max(1, static_cast<int>(std::lround(world * std::fabs(brushScaleAxis) / s * cover->pixelsPerUnit)));
    };
    int w = texels(brushWorld.x, brushScale.x, scale.x), h = texels(brushWorld.y, brushScale.y, scale.y);
    if (print_.width() != w || print_.height() != h) print_ = shape_.resized(w, h);
    return print_;
}

// Without a Prefs system the sound counts as off.
bool ScratchSurface::soundOn() const {
    auto* prefs = gameObject()->world()->system<Prefs>();
    return prefs && prefs->GetInt("Sound") == 1;
}

}  // namespace eng
