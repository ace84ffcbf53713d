#pragma once
// The game window: events in, frames out, until the player closes it (in a browser, for as long as the
// page is open).
#include <functional>
#include <string>

#include "engine/engine_setup.h"

namespace eng {

class World;

/// Opens the portrait window and runs frames at 60 Hz until it closes. Returns the exit code; when no
/// display is available it prints how to run headless instead and returns non-zero.
int runWindowed(World& world, const EngineOptions& options, const std::function<void(float)>& frame);

#ifdef __EMSCRIPTEN__
/// The browser build: opens the window (the page's canvas) and hands the frames to the browser's own
/// loop, one pass per animation frame; returns at once, false when the window did not open.
/// `measured` hears how long each pass that drew a picture took, in milliseconds.
bool startBrowserLoop(World& world, const EngineOptions& options, std::function<void(float)> frame,
                      std::function<void(double)> measured);
#endif

}  // namespace eng
