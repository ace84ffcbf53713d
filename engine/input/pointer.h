#pragma once
// The one pointer of the game: mouse and touch both feed it, and so does the automation mode.
// Positions are in reference screen pixels (1080x1920 portrait, origin top-left).
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace eng {

struct PointerSample {
    enum class Kind { Press, Move, Release } kind;
    Vec2 position;
};

class PointerDevice : public System {
public:
    /// Queues a sample; samples are applied at the start of the next frame, in order.
    void inject(PointerSample sample) { queue_.push_back(sample); }
    void press(Vec2 p) { inject({PointerSample::Kind::Press, p}); }
    void move(Vec2 p) { inject({PointerSample::Kind::Move, p}); }
    void release() { inject({PointerSample::Kind::Release, position_}); }

    bool isDown() const { return down_; }
    bool pressedThisFrame() const { return pressed_; }
    bool releasedThisFrame() const { return released_; }
    Vec2 position() const { return position_; }
    Vec2 pressPosition() const { return pressPosition_; }

    void beginFrame(World&) override;

private:
    std::vector<PointerSample> queue_;
    bool down_ = false, pressed_ = false, released_ = false;
    Vec2 position_{}, pressPosition_{};
};

}  // namespace eng
