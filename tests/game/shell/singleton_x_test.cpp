// The scene singleton slot: taken on wake, refilled by lookup, and never left pointing at a
// destroyed instance.
#include "game/shell/singleton_x.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

struct Probe : glowcare::SingletonX<Probe> {};

TEST(SingletonX, ALookedUpInstanceReleasesTheSlotWhenDestroyed) {
    testing_support::TestWorld tw(false);
    Probe* a = tw.create("A")->AddComponent<Probe>();
    Probe* b = tw.create("B")->AddComponent<Probe>();
    EXPECT_EQ(Probe::Instance(), a) << "the first to wake takes the slot";

    eng::Destroy(a->gameObject());
    tw.step();
    EXPECT_EQ(Probe::Instance(), b) << "the empty slot is filled by lookup";

    eng::Destroy(b->gameObject());
    tw.step();
    EXPECT_EQ(Probe::Instance(), nullptr) << "the looked-up instance cleared the slot on its way out";

    Probe* c = tw.create("C")->AddComponent<Probe>();
    EXPECT_EQ(Probe::Instance(), c);
}

}  // namespace
