#pragma once
// The pictures of the simulated ads, painted in code so the simulators need no asset files: soft
// rounded panels (nine-slice), discs, vertical gradients and the flower mark of "Petal Pop", the
// fictional game every simulated ad promotes. Made once and shared. Main thread.
#include <memory>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace services::adart {

/// A white rounded rectangle with `radius` px corners, sliced so it stretches to any size.
std::shared_ptr<eng::Sprite> roundedPanel(int radius);
/// A white anti-aliased disc painted `size` px across (larger for larger discs on screen).
std::shared_ptr<eng::Sprite> disc(int size = 128);
/// A vertical gradient from `top` to `bottom`.
std::shared_ptr<eng::Sprite> gradient(eng::Color top, eng::Color bottom);
/// Petal Pop's flower: five pink petals round a golden heart, with a soft outline.
std::shared_ptr<eng::Sprite> flower();

/// The palette of the simulated ads.
namespace colors {
constexpr eng::Color skyTop{0.62f, 0.87f, 1.0f, 1};
constexpr eng::Color skyBottom{1.0f, 0.91f, 0.96f, 1};
constexpr eng::Color hill{0.47f, 0.80f, 0.38f, 1};
constexpr eng::Color hillFar{0.64f, 0.90f, 0.52f, 1};
constexpr eng::Color ink{0.29f, 0.16f, 0.27f, 1};
constexpr eng::Color card{1, 1, 1, 0.97f};
constexpr eng::Color cta{0.31f, 0.76f, 0.24f, 1};
constexpr eng::Color ctaPressed{0.24f, 0.62f, 0.18f, 1};
constexpr eng::Color badge{1.0f, 0.80f, 0.19f, 1};
constexpr eng::Color scrim{0.09f, 0.06f, 0.10f, 0.62f};
constexpr eng::Color closeDisc{0.12f, 0.10f, 0.14f, 0.72f};
constexpr eng::Color pink{1.0f, 0.45f, 0.68f, 1};
}  // namespace colors

}  // namespace services::adart
