#include "engine/render/letterbox.h"

#include "engine/render/camera.h"

namespace eng {

Letterbox Letterbox::fit(int targetWidth, int targetHeight) {
    if (targetWidth <= 0 || targetHeight <= 0) return {{0, 0, 0, 0}, 1};
    float w = static_cast<float>(targetWidth), h = static_cast<float>(targetHeight);
    float scale = std::min(w / kReferenceWidth, h / kReferenceHeight);
    // The content rectangle is whole pixels so the bars stay crisp; the mapping keeps the exact scale.
    float cw = std::max(1.0f, std::round(kReferenceWidth * scale));
    float ch = std::max(1.0f, std::round(kReferenceHeight * scale));
    float x = std::floor((w - cw) * 0.5f), y = std::floor((h - ch) * 0.5f);
    return {{x, y, cw, ch}, scale};
}

Vec2 Letterbox::toReference(Vec2 target) const {
    return {(target.x - content.x) / scale, (target.y - content.y) / scale};
}

Vec2 Letterbox::toTarget(Vec2 reference) const {
    return {content.x + reference.x * scale, content.y + reference.y * scale};
}

}  // namespace eng
