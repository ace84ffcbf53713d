// UI tweens drive the element's values and end with its object.
#include "engine/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "ui_test_support.h"

namespace {

// Runs tweens on UI elements with a fixed step and compares the values they write. The step is a
// power of two, so 16 of them make exactly 0.25 s.
constexpr float kDt = 1.0f / 64.0f;

class UiTweens : public ui_test::UiFixture {};

TEST_F(UiTweens, FadeFillAndAnchoredPositionReachTheirTargets) {
    auto* bar = image("Bar", {0, 0, 400, 40});
    bar->imageType = eng::ui::ImageType::Filled;
    bar->fillAmount = 0;
    auto* label = tw.create("Label", canvasObject->transform())->AddComponent<eng::ui::Text>();
    auto* group = canvasObject->AddComponent<eng::ui::CanvasGroup>();
    auto* marker = bar->GetComponent<eng::ui::RectTransform>();
    marker->anchoredPosition = {100, 50};

    eng::tween::fillAmount(bar, 0.6f, 0.5f).ease(eng::Ease::Linear);
    eng::tween::fade(label, 0.0f, 0.5f);
    eng::tween::fade(group, 0.25f, 0.5f);
    eng::tween::anchorPos(marker, {300, 150}, 0.5f).ease(eng::Ease::Linear);
    // Half of the 0.5 s has passed, so the linear tweens are halfway: 0.6 / 2 = 0.3, and x is 100
    // + 200 / 2 = 200. The fades set no ease and are only compared at the end.
    tw.step(16, kDt);  // a quarter second
    EXPECT_NEAR(bar->fillAmount, 0.3f, 1e-3f);
    EXPECT_NEAR(marker->anchoredPosition.x, 200, 0.1f);
    EXPECT_NEAR(marker->anchoredPosition.y, 100, 0.1f);
    // 36 steps make 0.5625 s, so the tweens must stop on their targets, not run past them.
    tw.step(20, kDt);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.6f);
    EXPECT_FLOAT_EQ(label->color.a, 0.0f);
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_EQ(marker->anchoredPosition, (eng::Vec2{300, 150}));
}

TEST_F(UiTweens, DestroyingTheElementEndsItsTween) {
    auto* bar = image("Bar", {0, 0, 400, 40});
    bar->fillAmount = 0;
    eng::tween::fillAmount(bar, 1.0f, 1.0f);
    // Five steps cover about 0.08 s of the 1 s tween, so the object goes while it is still
    // running.
    tw.step(5, kDt);
    eng::Destroy(bar->gameObject());
    tw.step(100, kDt);  // no crash from a tween writing to a destroyed image
    EXPECT_FALSE(eng::tween::isTweening(canvasObject));
}

}  // namespace
