/*
 * Builds tweens from a getter, a setter, an end value and a duration. The callbacks hold raw
 * element pointers, and each tween names that element as its target.
 */
#include "engine/ui/ui_tweens.h"

#include <memory>
#include <optional>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace eng::tween {

Tween fade(ui::Graphic* graphic, float alpha, float duration) {
    return to([graphic] { return graphic->color.a; }, [graphic](float a) { graphic->color.a = a; }, alpha, duration)
        .target(graphic);
}

Tween fade(ui::CanvasGroup* group, float alpha, float duration) {
    return to([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, duration).target(group);
}

Tween fillAmount(ui::UIImage* image, float amount, float duration) {
    return to([image] { return image->fillAmount; }, [image](float f) { image->fillAmount = f; }, amount, duration)
        .target(image);
}

// Animates progress instead of the position itself: moving from x 100 to 480, t = 0.5 gives 290.
Tween anchorPos(ui::RectTransform* rect, Vec2 destination, float duration) {
    // The float tween runs 0..1; the start position is read on its first step, when the tween starts.
    auto start = std::make_shared<std::optional<Vec2>>();
    // The start is held through a shared_ptr so that copies of the callback see the same stored
    // value.
    return to([] { return 0.0f; },
              [rect, start, destination](float t) {
                  // Later steps must keep the first reading, since the position is overwritten on
                  // each step.
                  if (!*start) *start = rect->anchoredPosition;
                  rect->anchoredPosition = Vec2::lerp(**start, destination, t);
              },
              1.0f, duration)
        .target(rect);
}

}  // namespace eng::tween
