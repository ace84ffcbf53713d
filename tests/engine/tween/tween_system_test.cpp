// When tweens advance, loop, stop and end, and what happens to them when their objects go.
#include "engine/tween/tween_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "support/test_world.h"

namespace {

using namespace eng;
using testing_support::TestWorld;
using tween::Coordinate;
using tween::Space;

// A power of two, so n frames last exactly n / 64 s and many positions below can be worked out by
// hand.
constexpr float kDt = 1.0f / 64.0f;

// Gives each test a new TestWorld. Tests move time only by calling frames() or tw.step(), so
// nothing advances between two calls.
class TweenSystemTest : public ::testing::Test {
protected:
    void frames(int n) { tw.step(n, kDt); }
    std::uint64_t frame() const { return Time::frameCount(); }
    Transform* make(const char* name, Transform* parent = nullptr) { return tw.create(name, parent)->transform(); }
    TweenSystem& system() { return tw.world().require<TweenSystem>(); }
    TestWorld tw{false};
};

/// Starts a tween from its own Update, as game code does.
struct Starter : Component {
    float duration = 0;
    // A completedIn of 0 means the tween has not completed.
    std::uint64_t startedIn = 0, completedIn = 0;
    bool once = false;
    void Update() override {
        // Later frames must not start another tween, which would overwrite startedIn.
        if (once) return;
        once = true;
        startedIn = Time::frameCount();
        tween::move(transform(), {1, 0, 0}, duration).onComplete([this] { completedIn = Time::frameCount(); });
    }
};

TEST_F(TweenSystemTest, CompletionAlwaysComesInALaterFrame) {
    // No length, less than one frame, and several frames: 0.1 s is 6.4 frames, done well within
    // the ten run below.
    for (float duration : {0.0f, 0.001f, 0.1f}) {
        SCOPED_TRACE(duration);
        auto* s = tw.create("S")->AddComponent<Starter>();
        s->duration = duration;
        frames(1);
        EXPECT_EQ(s->completedIn, 0u) << "never inside the frame that started it";
        frames(10);
        EXPECT_GT(s->completedIn, s->startedIn);
        // Both short tweens fit into a single frame of 0.0156 s, so they end in the very next one.
        if (duration < kDt) {
            EXPECT_EQ(s->completedIn, s->startedIn + 1);
        }
    }
}

TEST_F(TweenSystemTest, ATweenMadeInACallbackWaitsForTheNextFrame) {
    std::uint64_t first = 0, second = 0;
    tween::delayedCall(0, [&] {
        first = frame();
        // Made while the outer call is still being handled. If it were advanced in the same pass,
        // second would equal first.
        tween::delayedCall(0, [&] { second = frame(); });
    });
    EXPECT_EQ(first, 0u) << "not even a zero-length tween completes in the call that made it";
    frames(3);
    EXPECT_EQ(second, first + 1);
}

TEST_F(TweenSystemTest, ScaledTweensStandStillAtTimeScaleZeroUnscaledOnesRun) {
    Transform* scaled = make("Scaled");
    Transform* unscaled = make("Unscaled");
    // No ease is given, so the default applies; the last check of this test shows it to be
    // OutQuad.
    tween::move(scaled, Coordinate::X, 1.0f, 0.5f, Space::Local);
    tween::move(unscaled, Coordinate::X, 1.0f, 0.5f, Space::Local).unscaled();
    Time::setTimeScale(0);
    // One second of real frames, twice what the unscaled tween needs.
    frames(64);
    Time::setTimeScale(1);
    EXPECT_EQ(scaled->localPosition().x, 0.0f);
    EXPECT_EQ(unscaled->localPosition().x, 1.0f);
    Time::setTimeScale(0.5f);
    // At half speed 32 frames bring 0.25 s of scaled time, half of the tween's length, so OutQuad
    // gives 1 - 0.5 * 0.5 = 0.75. The scaled tween gained nothing while the scale was 0.
    frames(32);
    Time::setTimeScale(1);
    EXPECT_NEAR(scaled->localPosition().x, evaluate(Ease::OutQuad, 0.5f), 1e-5f);
}

TEST_F(TweenSystemTest, LoopsEndWhereTheirKindSays) {
    struct Case {
        int loops;
        LoopType type;
        float end;
        int completions;
    };
    const Case cases[] = {
        {3, LoopType::Restart, 1.0f, 1},
        {2, LoopType::Yoyo, 0.0f, 1},
        {3, LoopType::Yoyo, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
        Transform* t = make("T");
        int completions = 0;
        tween::move(t, Coordinate::X, 1.0f, 0.25f, Space::Local)
            .ease(Ease::Linear)
            .loops(c.loops, c.type)
            .onComplete([&] { ++completions; });
        frames(16 + 8);  // halfway through the second loop
        EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-5f);
        // Halfway through, both kinds stand at 0.5. These 4 frames tell them apart: a yoyo falls
        // to 0.25 while a restart climbs to 0.75.
        frames(4);
        EXPECT_NEAR(t->localPosition().x, c.type == LoopType::Yoyo ? 0.25f : 0.75f, 1e-5f);
        // Runs beyond the last loop, so the end value must hold and the completion must not
        // repeat.
        frames(16 * c.loops);
        EXPECT_EQ(t->localPosition().x, c.end);
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(TweenSystemTest, AnEndlessLoopNeverCompletes) {
    Transform* t = make("Marker");
    bool completed = false;
    Tween loop = tween::move(t, Coordinate::X, 2.0f, 0.25f, Space::Local).loops(-1, LoopType::Yoyo).onComplete([&] {
        completed = true;
    });
    // Forty passes of 16 frames each.
    frames(64 * 10);
    loop.complete();  // no effect on an endless loop
    frames(8);
    EXPECT_TRUE(loop.isActive());
    EXPECT_FALSE(completed);
    // Had complete() jumped to an end or broken the loop's direction, x could leave the range from
    // 0 to 2.
    EXPECT_GE(t->localPosition().x, 0.0f);
    EXPECT_LE(t->localPosition().x, 2.0f);
    loop.kill();
    EXPECT_FALSE(loop.isActive());
}

TEST_F(TweenSystemTest, KillingAnEndlessLoopWithCompleteRunsItsCallbackWhereItStands) {
    Transform* t = make("Marker");
    int completions = 0;
    Tween loop = tween::move(t, Coordinate::X, 2.0f, 0.25f, Space::Local).loops(-1).onComplete([&] { ++completions; });
    frames(8);
    const float x = t->localPosition().x;
    // These two stop the test if x is at either end, where the equality below could not tell
    // staying put from a jump.
    ASSERT_GT(x, 0.0f);
    ASSERT_LT(x, 2.0f) << "part way through the first loop";
    loop.kill(true);
    EXPECT_FALSE(loop.isActive());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(t->localPosition().x, x) << "no end to jump to";
}

TEST_F(TweenSystemTest, APausedTweenKeepsItsLength) {
    Transform* t = make("Hair");
    int completedAt = 0, frameNo = 0;
    Tween fade = tween::move(t, Coordinate::X, 1.0f, 0.5f, Space::Local).ease(Ease::Linear).onComplete([&] {
        completedAt = frameNo;
    });
    // Steps one frame at a time so that frameNo is already right when onComplete reads it. A
    // single call for n frames would leave it behind.
    auto run = [&](int n) {
        for (int i = 0; i < n; ++i) {
            ++frameNo;
            frames(1);
        }
    };
    run(8);
    fade.pause();
    EXPECT_FALSE(fade.isPlaying());
    run(20);
    // 8 of 32 frames have counted, and the 20 paused ones have not.
    EXPECT_NEAR(t->localPosition().x, 0.25f, 1e-5f);
    fade.resume();
    run(40);
    // 8 frames before the pause, 20 during it, and the 24 that were still owed.
    EXPECT_EQ(completedAt, 8 + 20 + 24);
}

TEST_F(TweenSystemTest, RestartGoesBackToTheStartAndPlaysAgain) {
    Transform* t = make("T");
    int starts = 0, completions = 0;
    Tween move = tween::move(t, Coordinate::X, 1.0f, 0.25f, Space::Local)
                     .ease(Ease::Linear)
                     .delay(0.125f)
                     .onStart([&] { ++starts; })
                     .onComplete([&] { ++completions; });
    // 8 frames of delay, then 8 of the 16 frames of movement.
    frames(16);
    EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-5f);
    move.restart();
    // The value goes back inside restart() itself, before another frame runs.
    EXPECT_EQ(t->localPosition().x, 0.0f);
    frames(8);
    EXPECT_EQ(t->localPosition().x, 0.0f) << "its delay runs again";
    frames(16);
    EXPECT_EQ(t->localPosition().x, 1.0f);
    // onStart ran in the first play and is not repeated by a restart. The first play never reached
    // its end, so there is one completion as well.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSystemTest, KillCompleteAndStaleHandles) {
    Transform* a = make("A");
    Transform* b = make("B");
    int aDone = 0, bDone = 0;
    Tween ta = tween::move(a, Coordinate::X, 1.0f, 1.0f, Space::Local).onComplete([&] { ++aDone; });
    Tween tb = tween::move(b, Coordinate::X, 1.0f, 1.0f, Space::Local).onComplete([&] { ++bDone; });
    // 4 of 64 frames: OutQuad stands at 1 - (60 / 64)^2, about 0.12.
    frames(4);
    ta.kill();
    // Passing true jumps to the end value and runs onComplete before the tween is removed; the
    // plain kill above does neither.
    tb.kill(true);
    EXPECT_EQ(aDone, 0);
    EXPECT_LT(a->localPosition().x, 0.5f);
    EXPECT_EQ(bDone, 1);
    EXPECT_EQ(b->localPosition().x, 1.0f);

    frames(1);  // the killed tweens' slots go back to the pool
    Tween reused = tween::move(a, Coordinate::X, 5.0f, 1.0f, Space::Local);
    // These four calls go through handles whose tweens are gone. Each must do nothing, even where
    // the slot now holds the new tween.
    ta.kill();
    ta.complete();
    ta.pause();
    tb.restart();
    EXPECT_TRUE(reused.isActive()) << "a stale handle does not reach the tween that took its slot";
    EXPECT_FALSE(ta.isActive());
    // A handle that never had a tween reads as zero elapsed time.
    EXPECT_EQ(TweenRef().elapsed(), 0.0f);

    int cDone = 0;
    Tween tc = tween::move(b, Coordinate::Y, 2.0f, 1.0f, Space::Local).onComplete([&] { ++cDone; });
    // No frame has run yet, and the tween still reaches its end value and calls back at once.
    tc.complete();
    EXPECT_EQ(b->localPosition().y, 2.0f);
    EXPECT_EQ(cDone, 1);
    EXPECT_FALSE(tc.isActive());
}

TEST_F(TweenSystemTest, KillPauseAndQueryByTarget) {
    Transform* t = make("Tool");
    auto* sprite = t->gameObject()->AddComponent<SpriteRenderer>();
    Transform* other = make("Other");
    int callbacks = 0;
    tween::move(t, Coordinate::X, 1.0f, 1.0f, Space::Local).onComplete([&] { ++callbacks; });
    tween::fade(sprite, 0.0f, 1.0f).onComplete([&] { ++callbacks; });
    // Its first step moves another object. The scale step on t is what makes calls by target t
    // include the whole sequence.
    auto seq = tween::sequence();
    seq.append(tween::move(other, Coordinate::X, 1.0f, 0.5f, Space::Local))
        .append(tween::scale(t, 2.0f, 0.5f))
        .onComplete([&] { ++callbacks; });
    // Shares its object with the sequence's first step, so it shows that killing by t spares
    // separate tweens on other.
    Tween keep = tween::move(other, Coordinate::Y, 1.0f, 1.0f, Space::Local);
    EXPECT_TRUE(tween::isTweening(t));
    frames(2);

    EXPECT_EQ(tween::pause(t), 3) << "its two tweens and the sequence with a step on it";
    // With true only playing tweens count, so paused ones are left out; the plain query still
    // finds them.
    EXPECT_FALSE(tween::isTweening(t, true));
    EXPECT_TRUE(tween::isTweening(t));
    EXPECT_EQ(tween::resume(sprite), 3) << "a component stands for its object";

    EXPECT_EQ(tween::kill(t), 3);
    // Longer than any of the killed tweens, so a callback that survived would have run.
    frames(100);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(tween::isTweening(t));
    EXPECT_EQ(other->localPosition().y, 1.0f) << "other objects' tweens run on";

    tween::move(t, Coordinate::X, 3.0f, 1.0f, Space::Local).onComplete([&] { ++callbacks; });
    // The count is 1 because the earlier three are gone and no longer match the target.
    EXPECT_EQ(tween::kill(t, true), 1);
    EXPECT_EQ(t->localPosition().x, 3.0f);
    EXPECT_EQ(callbacks, 1);
    (void)keep;
}

/// Writes into its own object from tween callbacks: any call after destruction is a use after free.
struct Victim : Component {
    // Points at the test's counter and is null until the test sets it, so no callback may run
    // before then.
    int* calls = nullptr;
    float value = 0;
    void OnEnable() override {
        // Bound to the object through its Transform, so no target() call is needed.
        tween::move(transform(), Coordinate::X, 5.0f, 1.0f, Space::Local)
            .onUpdate([this] { ++*calls; })
            .onComplete([this] { ++*calls; });
        // This tween only knows two functions. Without target() nothing would tie it to the
        // object, and its callbacks would go on using this after the component is destroyed.
        tween::to([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f)
            .target(gameObject())
            .onComplete([this] { ++*calls; });
    }
};

TEST_F(TweenSystemTest, DestroyingTheTargetEndsItsTweensQuietly) {
    int calls = 0;
    Transform* parent = make("Parent");
    GameObject* child = tw.create("Child", parent);
    auto* victim = child->AddComponent<Victim>();
    victim->calls = &calls;  // set after OnEnable, before the first frame
    auto seq = tween::sequence();
    // Its callback falls in the frame after the destroy call.
    seq.append(tween::move(child->transform(), Coordinate::Y, 1.0f, 9 * kDt, Space::Local)).appendCallback([&] {
        ++calls;
    });
    // Stops one frame short of the sequence's callback at 9 * kDt, so that it would fall due in
    // the frame after Destroy.
    frames(8);
    const int before = calls;
    EXPECT_GT(before, 0);

    // Destroys the parent only: the child's tweens must end although the call never names the
    // child.
    Destroy(parent->gameObject());
    frames(1);
    EXPECT_EQ(calls, before) << "no callback runs once its object is being destroyed";
    frames(100);
    EXPECT_EQ(calls, before);
    // Covers tweens that hold a slot without calling back, which the counter cannot show.
    EXPECT_EQ(system().activeCount(), 0u);
    EXPECT_FALSE(seq.isActive());
}

TEST_F(TweenSystemTest, DestroyingTheDrivenComponentAloneEndsItsTween) {
    Transform* t = make("T");
    auto* sprite = t->gameObject()->AddComponent<SpriteRenderer>();
    bool completed = false;
    Tween fade = tween::fade(sprite, 0.0f, 0.5f).onComplete([&] { completed = true; });
    Tween move = tween::move(t, Coordinate::X, 1.0f, 0.5f, Space::Local);
    frames(4);
    // Only the fade drives the sprite. The move drives the Transform of the same object, which
    // lives on.
    Destroy(sprite);
    frames(64);
    EXPECT_FALSE(fade.isActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(t->localPosition().x, 1.0f) << "the object's other tweens run on";
    (void)move;
}

TEST_F(TweenSystemTest, CallbacksMayKillTweensAndDestroyObjects) {
    Transform* a = make("A");
    Transform* b = make("B");
    int bUpdates = 0;
    Tween tb = tween::move(b, Coordinate::X, 1.0f, 1.0f, Space::Local).onUpdate([&] { ++bUpdates; });
    // Declared before it is assigned so that the callback can capture it by reference and find the
    // finished handle when it runs.
    Tween ta;
    ta = tween::move(a, Coordinate::X, 1.0f, 1.0f, Space::Local).onUpdate([&] {
        // The callback still uses its captures after this line, so killing a tween must not free
        // its running callback.
        ta.kill();  // its own tween, from inside its callback
        tb.kill();
        Destroy(a->gameObject());
        // Adds a tween while the system is in the middle of updating others. Its zero length lets
        // it finish within the frames run below.
        tween::move(b, Coordinate::Y, 1.0f, 0.0f, Space::Local);
    });
    frames(4);
    EXPECT_FALSE(ta.isActive());
    EXPECT_FALSE(tb.isActive());
    // The test does not fix which tween updates first: tb may have had one update before ta killed
    // it, but no more.
    EXPECT_LE(bUpdates, 1);
    EXPECT_EQ(b->localPosition().y, 1.0f);
}

TEST_F(TweenSystemTest, FinishedTweensAreReusedFromThePool) {
    Transform* t = make("T");
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 10; ++i) tween::move(t, Coordinate::X, static_cast<float>(i), 0.05f, Space::Local);
        // 0.05 s is 3.2 frames, so all ten end in the fourth, and the fifth gives their slots time
        // to return to the pool.
        frames(5);
    }
    // The pool stays as large as the biggest batch; without reuse it would have grown to 500.
    EXPECT_EQ(system().poolSize(), 10u);
    EXPECT_EQ(system().activeCount(), 0u);
}

TEST_F(TweenSystemTest, OnlyTweensWithoutAComponentOfTheirOwnCanBeRebound) {
    LogCapture log;
    Transform* t = make("T");
    GameObject* other = tw.create("Other");
    // A move already belongs to the object of the Transform it drives. Rebinding it is refused
    // with a warning, and queries by target still find it under t.
    tween::move(t, Coordinate::X, 1.0f, 1.0f, Space::Local).target(other);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "stays bound to that component's object"));
    EXPECT_FALSE(tween::isTweening(other));
    EXPECT_TRUE(tween::isTweening(t));
}

}  // namespace
