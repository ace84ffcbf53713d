/*
 * Checks how finger events become the state of a single pointer. Events go in through
 * WindowInput::handle() with the window's size, and a world step then makes them visible on the
 * PointerDevice, so each test sends first, steps next and reads last.
 */
#include "engine/render/window_input.h"

#include <gtest/gtest.h>

#include "engine/input/pointer.h"
#include "support/test_world.h"

namespace {

// x and y are fractions of the window from 0 to 1, as SDL reports touches.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class WindowInputTest : public ::testing::Test {
protected:
    // A square 1080x1080 window: the picture is 608 px wide from x = 236, scale 608/1080.
    void send(Uint32 type, SDL_FingerID id, float x, float y) {
        EXPECT_TRUE(input.handle(finger(type, id, x, y), 1080, 1080));
    }
    testing_support::TestWorld tw{false};
    eng::PointerDevice& pointer = tw.pointer();
    eng::WindowInput input{pointer};
};

TEST_F(WindowInputTest, TouchesMapThroughTheLetterboxIntoReferencePixels) {
    // The middle of the window is pixel 540, and (540 - 236.25) / 0.5625 = 540 across; down it is
    // 540 / 0.5625 = 960.
    send(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    tw.step();
    EXPECT_TRUE(pointer.pressedThisFrame());
    EXPECT_NEAR(pointer.position().x, 540, 1.0f);
    EXPECT_NEAR(pointer.position().y, 960, 1.0f);

    send(SDL_FINGERMOTION, 7, 236.0f / 1080.0f, 0.25f);  // the picture's left edge
    tw.step();
    EXPECT_NEAR(pointer.position().x, 0, 1.0f);
    EXPECT_NEAR(pointer.position().y, 480, 1.0f);

    send(SDL_FINGERUP, 7, 0.75f, 1.0f);
    tw.step();
    EXPECT_TRUE(pointer.releasedThisFrame());
    EXPECT_NEAR(pointer.position().y, 1920, 1.0f);  // released where the finger lifted
}

TEST_F(WindowInputTest, OnlyTheFirstFingerDrivesThePointer) {
    send(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    send(SDL_FINGERDOWN, 2, 0.3f, 0.3f);
    // The second finger's events are still reported as handled, but the pointer stays where the
    // first one is.
    send(SDL_FINGERMOTION, 2, 0.3f, 0.4f);
    send(SDL_FINGERUP, 2, 0.3f, 0.4f);
    tw.step();
    EXPECT_TRUE(pointer.isDown());
    EXPECT_NEAR(pointer.position().x, 540, 1.0f);
    // The release and the new press are sent together yet seen one frame apart: the first step
    // shows the release, the second the press.
    send(SDL_FINGERUP, 1, 0.5f, 0.5f);
    send(SDL_FINGERDOWN, 2, 0.5f, 0.0f);  // once the first lifts, another may press
    tw.step();
    EXPECT_TRUE(pointer.releasedThisFrame());
    tw.step();
    EXPECT_TRUE(pointer.pressedThisFrame());
    EXPECT_NEAR(pointer.position().y, 0, 1.0f);
}

TEST_F(WindowInputTest, CancelReleasesAPressAndOtherEventsAreNotTaken) {
    send(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    send(SDL_FINGERMOTION, 1, 0.5f, 0.6f);
    input.cancel();
    // Two steps, so that the press and its release can each have a frame of their own.
    tw.step();
    tw.step();
    EXPECT_FALSE(pointer.isDown());
    EXPECT_FALSE(input.pressing());
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(input.handle(key, 1080, 1080));
}

}  // namespace
