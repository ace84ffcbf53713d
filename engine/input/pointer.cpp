#include "engine/input/pointer.h"

namespace eng {

void PointerDevice::beginFrame(World&) {
    pressed_ = released_ = false;
    // A press and its release in the same frame still count as one press frame; the release then
    // applies on the following frame so handlers see the press.
    std::size_t applied = 0;
    for (; applied < queue_.size(); ++applied) {
        const PointerSample& s = queue_[applied];
        if (s.kind == PointerSample::Kind::Release && pressed_) break;
        if (s.kind == PointerSample::Kind::Press && released_) break;
        position_ = s.position;
        if (s.kind == PointerSample::Kind::Press && !down_) {
            down_ = pressed_ = true;
            pressPosition_ = s.position;
        } else if (s.kind == PointerSample::Kind::Release && down_) {
            down_ = false;
            released_ = true;
        }
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
}

}  // namespace eng
