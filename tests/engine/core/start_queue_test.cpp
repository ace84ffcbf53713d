// A component switched off and on again inside the start batch that starts it, then destroyed
// with its scene before the next frame, must not be touched again.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "support/test_world.h"

namespace {

struct Toggler : eng::Component {
    eng::GameObject* other = nullptr;
    void Start() override {
        other->SetActive(false);
        other->SetActive(true);
    }
};

struct Plain : eng::Component {};

TEST(StartQueue, ARestartedComponentDestroyedBeforeTheNextFrameIsForgotten) {
    testing_support::TestWorld tw(false);
    auto* first = tw.create("First");
    auto* second = tw.create("Second");
    second->AddComponent<Plain>();
    first->AddComponent<Toggler>()->other = second;
    tw.step();  // one batch: Toggler starts and re-enables Plain, which the same batch then starts
    tw.world().switchScene(std::make_unique<eng::Scene>("Next", -1));
    tw.step();  // under AddressSanitizer, a stale queue entry fails here
    SUCCEED();
}

}  // namespace
