#pragma once
// Tweens of UI values, bound to the element's object like the sprite tweens:
//   tween::fade(label, 0.0f, 0.25f);                  // a text's or an image's alpha
//   tween::fillAmount(progressBar, 0.6f, 0.5f).ease(Ease::OutCubic);
//   tween::anchorPos(marker, {480, 0}, 1.0f);
//   tween::fade(panelGroup, 1.0f, 0.2f).unscaled();   // a whole panel through its CanvasGroup
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace eng::ui {
class CanvasGroup;
class Graphic;
class RectTransform;
class UIImage;
}  // namespace eng::ui

namespace eng::tween {

Tween fade(ui::Graphic* graphic, float alpha, float duration);
Tween fade(ui::CanvasGroup* group, float alpha, float duration);
Tween fillAmount(ui::UIImage* image, float to, float duration);
Tween anchorPos(ui::RectTransform* rect, Vec2 to, float duration);

}  // namespace eng::tween
