#pragma once
// The game window: events in, frames out, until the player closes it.
#include <functional>
#include <string>

#include "engine/engine_setup.h"

namespace eng {

class World;

/// Opens the portrait window and runs frames at 60 Hz until it closes. Returns the exit code; when no
/// display is available it prints how to run headless instead and returns non-zero.
int runWindowed(World& world, const EngineOptions& options, const std::function<void(float)>& frame);

}  // namespace eng
