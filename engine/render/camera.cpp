/*
 * Picks the camera that shows the world and converts between world units and reference pixels.
 * Both point conversions go through the one matrix from worldToScreen, so they stay each other's
 * inverse.
 */
#include "engine/render/camera.h"

#include "engine/core/world.h"

namespace eng {

void Camera::fields(Fields<Camera> f) {
    f.add("orthographicSize", &Camera::orthographicSize);
    f.add("backgroundColor", &Camera::backgroundColor);
}

// Null without a current world or an enabled camera on an active object. The first untagged camera
// is kept only as a fallback, since a tagged one may come later in the walk.
Camera* Camera::main() {
    World* w = World::currentOrNull();
    if (!w) return nullptr;
    Camera* tagged = nullptr;
    Camera* any = nullptr;
    w->forEachObject([&](GameObject& o) {
        if (tagged || !o.activeInHierarchy()) return;
        auto* c = o.GetComponent<Camera>();
        if (!c || !c->enabled()) return;
        if (o.CompareTag("MainCamera"))
            tagged = c;
        else if (!any)
            any = c;
    });
    return tagged ? tagged : any;
}

// With the default size 9.6 the half width is 5.4, so both scales are 100 pixels a unit.
// orthographicSize must not be zero, as it divides both.
Affine2 Camera::worldToScreen() const {
    Vec3 c = transform()->position();
    float sx = (kReferenceWidth * 0.5f) / halfWidth();
    float sy = (kReferenceHeight * 0.5f) / orthographicSize;
    // screen = (w/2 + (x - cx) * sx, h/2 - (y - cy) * sy)
    return {sx, 0, 0, -sy, kReferenceWidth * 0.5f - c.x * sx, kReferenceHeight * 0.5f + c.y * sy};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 p = worldToScreen().inverse().apply(screen.xy());
    return {p.x, p.y, screen.z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const { return worldToScreen().apply(world.xy()); }

}  // namespace eng
