#pragma once
// Taps a UI button the way a player would (press, a frame, release, a frame); fails the test when the
// button cannot be tapped.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/find_clickable.h"
#include "support/test_world.h"

namespace testing_support {

inline void tapButton(TestWorld& tw, const std::string& name) {
    std::string why;
    auto at = eng::ui::findClickable(tw.world(), name, &why);
    ASSERT_TRUE(at) << name << ": " << why;
    tw.press(at->x, at->y);
    tw.step();
    tw.release();
    tw.step();
}

}  // namespace testing_support
