#pragma once
// Where a simulated banner-type ad sits on the reference screen, from the position and size the
// network was asked for.
#include "services/sims/ad_screen/ad_ui.h"

namespace services {

/// An element of `size` px whose pivot sits at the same point of the screen (0..1 from top-left).
inline adui::Place screenPlace(eng::Vec2 anchor, eng::Vec2 size) { return adui::Place::at(anchor, size, {}, anchor); }

/// Banner sizes in reference pixels.
constexpr eng::Vec2 kStandardBanner{320 * adui::kDp, 50 * adui::kDp};
constexpr eng::Vec2 kAdaptiveBanner{1080, 60 * adui::kDp};
constexpr eng::Vec2 kMediumRectangle{300 * adui::kDp, 250 * adui::kDp};

}  // namespace services
