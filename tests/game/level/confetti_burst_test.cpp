// Win confetti on the UI: a burst of pieces that fly out of their rectangle, fall and are gone.
#include "game/level/confetti_burst.h"

#include <gtest/gtest.h>

#include "engine/ui/font_library.h"
#include "engine/ui/ui_mesh.h"
#include "support/test_world.h"

namespace {

TEST(ConfettiBurst, ABurstRisesFallsAndEnds) {
    testing_support::TestWorld tw;
    tw.loadSceneJson(R"({"version": 1, "objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Cannon", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [100, 1500], "sizeDelta": [40, 40]},
            {"type": "ConfettiBurst", "count": 30, "direction": 70, "palette": ["#ff62a6", "#3fa8f3"]}]}]}]})");
    auto* confetti = tw.world().FindObjectOfType<glowcare::ConfettiBurst>();
    EXPECT_FALSE(confetti->isPlaying());
    confetti->Play();
    EXPECT_EQ(confetti->pieceCount(), 30);

    // Returns the index count and the smallest y, which is the highest point because y grows
    // downwards here. Without vertices y stays at 1e9, so the last check uses only the count.
    const auto topmost = [&] {
        eng::ui::UiMesh mesh;
        eng::ui::FontLibrary fonts(nullptr);
        confetti->populate({0, 0, 40, 40}, mesh, fonts);
        float y = 1e9f;
        for (auto& v : mesh.vertices) y = std::min(y, v.position.y);
        return std::pair{mesh.indices.size(), y};
    };
    // Six indices for each piece, two triangles: 30 * 6 = 180.
    EXPECT_EQ(topmost().first, 30u * 6);
    const float start = topmost().second;
    tw.run(0.5f);
    const float risen = topmost().second;
    EXPECT_LT(risen, start - 200) << "shot upwards";
    // Times add up from Play(): 0.5 s on the way up, 1.7 s here while falling, and 4.2 s after the
    // next run, when no piece may be left.
    tw.run(1.2f);
    EXPECT_GT(topmost().second, risen) << "and falling back";
    tw.run(2.5f);
    EXPECT_FALSE(confetti->isPlaying()) << "every piece lived out its lifetime";
    EXPECT_EQ(topmost().first, 0u);
}

}  // namespace
