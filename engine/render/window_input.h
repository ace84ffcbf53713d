#pragma once
// Feeds the window's touch events into the one game pointer, in reference pixels through the
// letterbox. The mouse arrives as touch too (see the hints in window.cpp), so a click is one press.
// The first finger down owns the pointer until it lifts; other fingers are ignored.
#include <SDL.h>

#include <optional>

#include "engine/render/letterbox.h"

namespace eng {

class PointerDevice;

class WindowInput {
public:
    explicit WindowInput(PointerDevice& pointer) : pointer_(pointer) {}

    /// Handles a finger event for a window of the given size (in window coordinates); false when
    /// the event is not one.
    bool handle(const SDL_Event& event, int windowWidth, int windowHeight);
    /// Ends a press in progress (the window lost focus or was hidden mid-drag).
    void cancel();
    bool pressing() const { return finger_.has_value(); }

private:
    PointerDevice& pointer_;
    std::optional<std::pair<SDL_TouchID, SDL_FingerID>> finger_;
    Vec2 last_{};
};

}  // namespace eng
