/*
 * Turns SDL finger events into presses, moves and releases of one pointer, following a single
 * finger until it lifts or cancel() is called. Other finger events are swallowed: handle returns
 * true for them too.
 */
#include "engine/render/window_input.h"

#include "engine/input/pointer.h"

namespace eng {

bool WindowInput::handle(const SDL_Event& event, int windowWidth, int windowHeight) {
    if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP) return false;
    const SDL_TouchFingerEvent& f = event.tfinger;
    std::pair<SDL_TouchID, SDL_FingerID> id{f.touchId, f.fingerId};
    // A second finger down is dropped while one is held; a motion or lift must come from the held
    // finger, which an empty finger_ never matches.
    if (event.type == SDL_FINGERDOWN ? finger_.has_value() : finger_ != id) return true;
    // Finger positions are fractions of the window.
    Letterbox box = Letterbox::fit(windowWidth, windowHeight);
    last_ = box.toReference({f.x * static_cast<float>(windowWidth), f.y * static_cast<float>(windowHeight)});
    if (event.type == SDL_FINGERDOWN) {
        finger_ = id;
        pointer_.press(last_);
    } else if (event.type == SDL_FINGERMOTION) {
        pointer_.move(last_);
    } else {
        // The release carries its own position: PointerDevice::release() would use the last applied one.
        pointer_.inject({PointerSample::Kind::Release, last_});
        finger_.reset();
    }
    return true;
}

void WindowInput::cancel() {
    if (!finger_) return;
    // Releases where the finger was last seen; its real lift later finds no held finger, so no
    // second release follows.
    pointer_.inject({PointerSample::Kind::Release, last_});
    finger_.reset();
}

}  // namespace eng
