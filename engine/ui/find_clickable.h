#pragma once
// For automation ("click PlayButton"): where to tap to press a button as a player would.
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace eng {
class World;
}

namespace eng::ui {

/// The centre, in reference pixels, of the active, interactable, unobstructed button whose object
/// name or path ("Canvas/Panel/PlayButton", or its tail "Panel/PlayButton") is given, or of an
/// immediate-mode button with that label. Otherwise nullopt with the reason in `why`: no such
/// button, not active, not interactable, off screen, or hidden behind another element.
std::optional<Vec2> findClickable(World& world, const std::string& nameOrPath, std::string* why);

}  // namespace eng::ui
