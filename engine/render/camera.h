#pragma once
// The orthographic camera. The picture is designed for a 1080x1920 portrait screen ("reference
// pixels", origin top-left, y down); the window letterboxes that onto its real size.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/fields.h"

namespace eng {

constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;

class Camera : public Component {
public:
    float orthographicSize = 9.6f;  // half the view height in world units
    Color backgroundColor{0.98f, 0.93f, 0.95f, 1};

    static void fields(Fields<Camera> f);

    /// The first enabled camera of the loaded scenes (tagged "MainCamera" preferred).
    static Camera* main();

    /// Reference screen pixels to world (z = the given depth) and back.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    /// The affine map from world units to reference pixels.
    Affine2 worldToScreen() const;
    float halfWidth() const { return orthographicSize * kReferenceWidth / kReferenceHeight; }
};

}  // namespace eng
