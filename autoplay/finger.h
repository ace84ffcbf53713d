#pragma once
// The autoplay's one finger: it presses, drags and lets go through the engine's pointer, in world
// coordinates, at a person's pace, and lets the game run a frame for every step it takes. Like a
// person, it first closes a full-screen ad that covers the game (an app-open ad on a later start).
#include <functional>

#include "engine/core/math.h"

namespace eng {
class World;
}

namespace glowcare::autoplay {

class Finger {
public:
    static constexpr float kSpeed = 14;  // world units a second while dragging

    Finger(eng::World& world, std::function<void()> frame) : world_(world), frame_(std::move(frame)) {}

    void press(eng::Vec3 world);
    /// Drags in a straight line to `world`, one frame per step.
    void dragTo(eng::Vec3 world);
    void release();
    /// A press and release on a point of the screen (reference pixels): a button.
    void tapScreen(eng::Vec2 screen);
    /// Waits for the close button of each full-screen ad that is up and taps it.
    void closeAds();
    bool down() const { return down_; }
    eng::World& world() const { return world_; }
    eng::Vec3 position() const { return at_; }

    /// Lets the game run for `seconds` (at least one frame).
    void wait(float seconds);
    /// Runs frames until `done` holds or `seconds` have passed; whether it held.
    bool waitUntil(const std::function<bool()>& done, float seconds);

private:
    void moveFinger(eng::Vec3 world);
    void tap(eng::Vec2 screen);

    eng::World& world_;
    std::function<void()> frame_;
    eng::Vec3 at_{};
    bool down_ = false;
};

}  // namespace glowcare::autoplay
