/*
 * Plays small clips on a two-object hierarchy and checks what reaches the scene: child position,
 * sprite alpha, rotation, active state and event calls. The fixture writes the clips as content
 * files, loads them through the resources and keeps the owner inactive until a player component
 * has its data. Each test then activates the owner and advances the world in frames of 1/60 s, so
 * expected values follow from the frame count. Both Animator and the legacy Animation component
 * are driven this way.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/core/log.h"
#include "engine/data/registry.h"
#include "engine/data/resources.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_world.h"

namespace {

using eng::Animation;
using eng::Animator;

/// Collects the animation events that reach it.
struct EventProbe : eng::Component {
    std::vector<std::pair<int, float>> hits;  // argument, game time
    void Hit(int value) { hits.push_back({value, eng::Time::time()}); }
    // Events name their method as text, so the method has to be registered here under the same
    // "Hit" that the clips use.
    static void fields(eng::Fields<EventProbe> f) { f.method("Hit", &EventProbe::Hit); }
};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        tw.registry().add<EventProbe>("EventProbe");
        // The child slides 0 -> 10 in x over one second while the object fades out; "Hit" at 0 and 0.5.
        tw.writeContent("anim/slide.json", R"({"version": 1, "length": 1, "curves": [
            {"path": "Child", "property": "position.x", "keys": [[0, 0], [1, 10]]},
            {"property": "alpha", "keys": [[0, 1], [1, 0]]}],
            "events": [{"time": 0, "method": "Hit", "arg": 1}, {"time": 0.5, "method": "Hit", "arg": 7}]})");
        // Turns 180 degrees per half-second round. Its event passes 2, which sets its hits apart
        // from the 1 and 7 sent by the slide clip.
        tw.writeContent("anim/spin.json", R"({"version": 1, "length": 0.5, "loop": true, "curves": [
            {"property": "rotation.z", "keys": [[0, 0], [0.5, 180]]}],
            "events": [{"time": 0.25, "method": "Hit", "arg": 2}]})");
        owner = tw.create("Owner");
        owner->SetActive(false);  // components wait for their data before they first run
        child = tw.create("Child", owner->transform());
        sprite = owner->AddComponent<eng::SpriteRenderer>();
        probe = owner->AddComponent<EventProbe>();
    }
    std::shared_ptr<eng::AnimationClip> clip(const std::string& name) {
        return tw.resources().load<eng::AnimationClip>("anim/" + name);
    }
    // Fills in the states before the owner becomes active, so the animator finds them when it
    // first runs. No default state is named, and the first one, "Slide", is current as soon as
    // this returns. Call it once the test has made any other change that must precede activation.
    Animator* addAnimator() {
        auto* a = owner->AddComponent<Animator>();
        a->states = {{"Slide", clip("slide"), 1}, {"Spin", clip("spin"), 1}};
        owner->SetActive(true);
        return a;
    }
    float childX() const { return child->transform()->localPosition().x; }

    testing_support::TestWorld tw;
    eng::GameObject* owner = nullptr;
    eng::GameObject* child = nullptr;
    eng::SpriteRenderer* sprite = nullptr;
    EventProbe* probe = nullptr;
};

TEST_F(AnimatorTest, DefaultStateMovesChildAndFadesSprite) {
    Animator* animator = addAnimator();
    EXPECT_EQ(animator->currentState(), "Slide");
    // 15 frames are 0.25 s, a quarter of the clip: x is 2.5 and alpha has dropped from 1 to 0.75.
    tw.step(15);
    EXPECT_NEAR(childX(), 2.5f, 1e-3f);
    EXPECT_NEAR(sprite->color.a, 0.75f, 1e-3f);
    EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-3f);
    // 75 frames in total make 1.25 s, which is past the one-second length.
    tw.step(60);
    EXPECT_FLOAT_EQ(childX(), 10) << "a once clip holds its last pose";
    EXPECT_FALSE(animator->isPlaying());
}

TEST_F(AnimatorTest, EventsCallRegisteredMethodsWithTheirArgument) {
    addAnimator();
    // 40 frames are about 0.67 s, enough to pass the event at 0.5 while the clip is still running.
    tw.step(40);
    ASSERT_EQ(probe->hits.size(), 2u);
    EXPECT_EQ(probe->hits[0].first, 1);
    EXPECT_NEAR(probe->hits[0].second, 1.0f / 60, 1e-4f) << "an event at 0 fires on the first frame";
    EXPECT_EQ(probe->hits[1].first, 7);
    // An event fires on a frame that reaches its time, so it may come up to one frame off the
    // exact half second.
    EXPECT_NEAR(probe->hits[1].second, 0.5f, 1.0f / 60 + 1e-4f);
}

TEST_F(AnimatorTest, DisablingFreezesAndEnablingContinues) {
    Animator* animator = addAnimator();
    tw.step(15);
    animator->setEnabled(false);
    // These 30 frames must not count. The clip stands at 0.25 s throughout, and the later 15
    // frames bring it to 0.5 s, where x is 5.
    tw.step(30);
    EXPECT_NEAR(childX(), 2.5f, 1e-3f);
    EXPECT_EQ(probe->hits.size(), 1u) << "no events while frozen";
    animator->setEnabled(true);
    tw.step(15);
    EXPECT_NEAR(childX(), 5.0f, 1e-3f);
    EXPECT_EQ(animator->currentState(), "Slide") << "enabling again does not restart";
}

TEST_F(AnimatorTest, LoopingStateWrapsAndRefiresItsEvents) {
    Animator* animator = addAnimator();
    animator->Play("Spin");
    animator->speed = 2;
    tw.step(36);  // 0.6 s at double speed: 2.4 rounds of a 0.5 s loop
    // 1.2 s of clip time is two full rounds plus 0.2 s, and 0.2 / 0.5 of 180 degrees is 72.
    EXPECT_NEAR(owner->transform()->localEulerZ(), 72.0f, 0.1f);
    EXPECT_TRUE(animator->isPlaying());
    // The event falls due at 0.25 and 0.75 s of running clip time, and the third at 1.25 is not
    // reached. Filtering on the argument keeps hits from the slide clip out of the count.
    long spins = std::count_if(probe->hits.begin(), probe->hits.end(), [](auto& h) { return h.first == 2; });
    EXPECT_EQ(spins, 2);
}

TEST_F(AnimatorTest, UnknownStateWarnsAndKeepsTheCurrentOne) {
    Animator* animator = addAnimator();
    eng::LogCapture log;
    animator->Play("Dance");
    EXPECT_EQ(animator->currentState(), "Slide");
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "no state 'Dance'"));
}

TEST_F(AnimatorTest, LegacyAnimationPlaysStopsAndReportsPlaying) {
    auto* animation = owner->AddComponent<Animation>();
    // "clip" is what Play without a name starts, while "clips" holds further ones that are found
    // by name. The name is the last part of the resource path, so "anim/spin" is played as "spin".
    animation->clip = clip("slide");
    animation->clips = {clip("spin")};
    owner->SetActive(true);
    EXPECT_TRUE(animation->isPlaying()) << "playAutomatically";
    tw.step(15);
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
    tw.step(15);
    EXPECT_NEAR(childX(), 2.5f, 1e-3f) << "stopping keeps the pose";

    EXPECT_TRUE(animation->Play("spin"));
    EXPECT_TRUE(animation->IsPlaying("spin"));
    animation->Play();
    // One frame more than the clip's full second, so it has ended even when played from the start.
    tw.step(61);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(childX(), 10);

    eng::LogCapture log;
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "no clip 'missing'"));
}

TEST_F(AnimatorTest, ActiveCurvesToggleChildrenAndMissingPathsWarn) {
    tw.writeContent("anim/blink.json", R"({"version": 1, "length": 1, "curves": [
        {"path": "Child", "property": "active", "keys": [[0, 1], [0.5, 0]]},
        {"path": "Nobody", "property": "scale", "keys": [[0, 1], [1, 2]]}]})");
    // The capture starts before the clip is loaded and the owner activated, so the warning is
    // caught at whichever step it is raised.
    eng::LogCapture log;
    auto* animation = owner->AddComponent<Animation>();
    animation->clip = clip("blink");
    owner->SetActive(true);
    EXPECT_TRUE(child->activeSelf());
    // 31 frames are about 0.52 s, just past the key that switches the child off. The curve with
    // the missing target must not keep this one from working.
    tw.step(31);
    EXPECT_FALSE(child->activeSelf());
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "no object 'Nobody'"));
}

TEST(AnimatorData, LoadsStatesFromSceneData) {
    testing_support::TestWorld tw;
    tw.writeContent("anim/grow.json",
                    R"({"version": 1, "length": 1, "curves": [{"property": "scale", "keys": [[0, 1], [1, 3]]}]})");
    tw.loadSceneJson(R"({"version": 1, "objects": [{"name": "Lid", "components": [
        {"type": "Animator", "defaultState": "Grow", "speed": 0.5, "states": [{"name": "Grow", "clip": "anim/grow"}]}]}]})");
    tw.step(60);
    // 60 frames at half speed are 0.5 s of clip time, halfway from scale 1 to 3.
    EXPECT_NEAR(tw.world().Find("Lid")->transform()->localScale().x, 2.0f, 1e-3f);
}

}  // namespace
