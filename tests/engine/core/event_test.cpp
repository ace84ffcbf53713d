/*
 * Checks that an event's handler list may change in the middle of a raise: the remaining handlers
 * still run, and an added one waits for the next raise.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

TEST(EventTest, HandlersMayRemoveThemselvesAndAddOthersWhileRaised) {
    eng::Event<int> e;
    std::vector<std::string> calls;
    // Declared ahead of add() so the handler can capture it and read the id assigned afterwards.
    eng::HandlerId self = 0;
    self = e.add([&](int v) {
        calls.push_back("once" + std::to_string(v));
        e.remove(self);
        e.add([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    e.add([&](int v) { calls.push_back("always" + std::to_string(v)); });
    e.raise(1);
    e.raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"once1", "always1", "always2", "late2"}));
    EXPECT_EQ(e.size(), 2u);
}
