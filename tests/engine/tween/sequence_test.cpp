/*
 * Runs sequences frame by frame in a test world and checks when their steps and callbacks take
 * effect. Most tests build a sequence first and step the world afterwards, because a sequence
 * takes no more steps once it has started. Callbacks made by the fixture write the frame number
 * and a name into a shared journal, so one comparison covers both timing and order. Other tests
 * read the positions of the moved objects instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "support/test_world.h"

namespace {

using namespace eng;
using testing_support::TestWorld;
using tween::Coordinate;
using tween::Space;

// A power of two, so frame times add up without rounding: 0.25 s is exactly 16 frames, and tests
// can name the frame in which something happens.
constexpr float kDt = 1.0f / 64.0f;

class SequenceTest : public ::testing::Test {
protected:
    void frames(int n) { tw.step(n, kDt); }
    Transform* make(const char* name) { return tw.create(name)->transform(); }
    /// Notes "frame name" in the journal.
    std::function<void()> note(std::string name) {
        // The name is copied into the callback, which runs after note() has returned. The frame
        // number is read when the callback fires, not when it is made.
        return [this, name] { journal.push_back(std::to_string(Time::frameCount()) + " " + name); };
    }
    // Gives each step an object of its own and notes "name+" at its start and "name-" at its end.
    Tween step(const char* name, float duration) {
        return tween::move(make(name), Coordinate::X, 1.0f, duration, Space::Local)
            .onStart(note(std::string(name) + "+"))
            .onComplete(note(std::string(name) + "-"));
    }
    TestWorld tw{false};
    std::vector<std::string> journal;
};

TEST_F(SequenceTest, StepsAndCallbacksFollowTheTimeline) {
    // A [0, .5]  B [.5, .75]  C joins B [.5, .625]  interval to 1.0  X at 1.0
    // D inserted [.125, .375]  Y inserted at .0625
    auto seq = tween::sequence();
    seq.append(step("A", 0.5f))
        .append(step("B", 0.25f))
        .join(step("C", 0.125f))
        .interval(0.25f)
        .appendCallback(note("X"))
        .insert(0.125f, step("D", 0.25f))
        .insertCallback(0.0625f, note("Y"))
        .onComplete(note("seq"));
    // The inserted D and Y lie inside the timeline and do not lengthen it: 0.5 + 0.25 + 0.25 = 1.
    EXPECT_EQ(seq.duration(), 1.0f);
    // Six frames more than the sequence needs, so anything that fired again after the end would
    // show up in the journal.
    frames(70);
    // Frame n ends at n/64 s.
    const std::vector<std::string> expected = {"1 A+",  "4 Y",   "8 D+",  "24 D-", "32 A-", "32 B+",
                                               "32 C+", "40 C-", "48 B-", "64 X",  "64 seq"};
    // Order inside a frame counts too: in frame 32 A ends before B and C start, and in frame 64 X
    // comes before the sequence's own completion.
    EXPECT_EQ(journal, expected);
}

TEST_F(SequenceTest, LeftoverTimeFlowsIntoTheNextStepSoLongSequencesDoNotDrift) {
    Transform* t = make("T");
    auto seq = tween::sequence();
    for (int i = 0; i < 60; ++i)
        seq.append(tween::move(t, Coordinate::X, static_cast<float>(i + 1), 0.05f, Space::Local));
    int completedFrame = 0, frame = 0;
    seq.onComplete([&] { completedFrame = frame; });
    // The limit keeps the test from hanging if the sequence never completes.
    while (!completedFrame && frame < 1000) {
        // Counted before the step, so that onComplete sees the number of the frame it runs in.
        ++frame;
        tw.step(1, 0.03f);
    }
    // 3 s at 0.03 s a frame; a step that wasted its last frame's leftover would take 120 frames.
    EXPECT_GE(completedFrame, 100);
    // One frame of slack for rounding, as neither 0.05 nor 0.03 is exact in binary.
    EXPECT_LE(completedFrame, 101);
    EXPECT_EQ(t->localPosition().x, 60.0f);
}

TEST_F(SequenceTest, OneLongFrameRunsEveryStepItCoversInOrder) {
    auto seq = tween::sequence();
    seq.append(step("A", 0.25f)).appendCallback(note("X")).append(step("B", 0.25f)).onComplete(note("seq"));
    tw.step(1, 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"1 A+", "1 A-", "1 X", "1 B+", "1 B-", "1 seq"}));
}

TEST_F(SequenceTest, AStepReadsItsStartValueWhenItsTurnComes) {
    Transform* t = make("T");
    auto seq = tween::sequence();
    seq.append(tween::localMove(t, {1, 0, 0}, 0.25f)).append(tween::localMove(t, {1, 2, 0}, 0.25f).ease(Ease::Linear));
    // The first move takes 16 frames. The other 8 are half of the second, whose linear y is then
    // halfway to 2.
    frames(24);
    EXPECT_EQ(t->localPosition().x, 1.0f) << "the second move starts from where the first ended";
    EXPECT_NEAR(t->localPosition().y, 1.0f, 1e-5f);
    frames(8);
    EXPECT_EQ(t->localPosition(), (Vec3{1, 2, 0}));
}

TEST_F(SequenceTest, LoopingSequences) {
    struct Case {
        LoopType type;
        int loops;
        float end;
        // A yoyo's even passes run backwards and skip the callback, so 2 loops fire it once and 3
        // loops twice.
        int callbacks;
    };
    for (Case c :
         {Case{LoopType::Restart, 2, 2.0f, 2}, Case{LoopType::Yoyo, 2, 0.0f, 1}, Case{LoopType::Yoyo, 3, 2.0f, 2}}) {
        SCOPED_TRACE(testing::Message() << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
        Transform* t = make("T");
        int callbacks = 0, completions = 0;
        auto seq = tween::sequence();
        seq.append(tween::move(t, Coordinate::X, 1.0f, 0.25f, Space::Local).ease(Ease::Linear))
            .appendCallback([&] { ++callbacks; })
            .append(tween::move(t, Coordinate::X, 2.0f, 0.25f, Space::Local).ease(Ease::Linear))
            .loops(c.loops, c.type)
            .onComplete([&] { ++completions; });
        // One loop is 32 frames, so this stops 8 frames into the second. Restart is halfway from 0
        // to 1, at 0.5, while Yoyo is halfway back from 2 to 1, at 1.5.
        frames(32 + 8);
        EXPECT_NEAR(t->localPosition().x, c.type == LoopType::Yoyo ? 1.5f : 0.5f, 1e-5f) << "a quarter into loop 2";
        // With the 40 frames already run this goes past the last loop, so a second completion
        // would be counted.
        frames(32 * c.loops);
        EXPECT_EQ(t->localPosition().x, c.end);
        EXPECT_EQ(callbacks, c.callbacks) << "callbacks fire on forward passes";
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(SequenceTest, SequencesNestAndRestart) {
    Transform* t = make("T");
    auto inner = tween::sequence();
    inner.append(tween::move(t, Coordinate::Y, 1.0f, 0.25f, Space::Local)).appendCallback(note("inner"));
    auto outer = tween::sequence();
    // The nested sequence fills frames 17 to 32 of the outer one. Its closing callback and the
    // outer's both fall on frame 32, the inner one first.
    outer.append(tween::move(t, Coordinate::X, 1.0f, 0.25f, Space::Local)).append(inner).appendCallback(note("outer"));
    frames(40);
    EXPECT_EQ(journal, (std::vector<std::string>{"32 inner", "32 outer"}));
    EXPECT_EQ(t->localPosition(), (Vec3{1, 1, 0}));

    journal.clear();
    auto again = tween::sequence();
    again.append(tween::move(t, Coordinate::X, 3.0f, 0.25f, Space::Local)).appendCallback(note("again"));
    frames(8);
    again.restart();  // in frame 48: it plays again from frame 49
    EXPECT_EQ(t->localPosition().x, 1.0f) << "back to the value its step started from";
    frames(16);
    EXPECT_EQ(journal, (std::vector<std::string>{"64 again"}));
    EXPECT_EQ(t->localPosition().x, 3.0f);
}

TEST_F(SequenceTest, KillingOrDestroyingAStepsObjectEndsTheSequenceQuietly) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroy" : "kill");
        journal.clear();
        Transform* first = make("First");
        Transform* second = make("Second");
        auto seq = tween::sequence();
        seq.append(tween::move(first, Coordinate::X, 1.0f, 0.25f, Space::Local))
            .append(tween::move(second, Coordinate::X, 1.0f, 0.25f, Space::Local).onComplete(note("second")))
            .appendCallback(note("after"))
            .onComplete(note("seq"));
        // The first step ended in frame 16, so the second is 4 frames in when it is killed or its
        // object destroyed.
        frames(20);
        if (destroy)
            Destroy(second->gameObject());
        else
            tween::kill(second);
        // Far more than the 12 frames left, so a sequence that carried on would reach its
        // callbacks.
        frames(40);
        EXPECT_TRUE(journal.empty());
        EXPECT_FALSE(seq.isActive());
        // After a destroy the pointer may no longer be read. After a kill the object stays where
        // it stood, short of its end.
        if (!destroy) {
            EXPECT_LT(second->localPosition().x, 1.0f);
        }
    }
}

TEST_F(SequenceTest, MisuseIsReportedAndChangesNothing) {
    LogCapture log;
    Transform* t = make("T");
    Tween playing = tween::move(t, Coordinate::X, 1.0f, 1.0f, Space::Local);
    Tween endless = tween::move(t, Coordinate::Y, 1.0f, 0.25f, Space::Local).loops(-1);
    auto seq = tween::sequence();
    // An endless step would never let the sequence end, so it is taken with a warning and plays a
    // single pass of 0.25 s.
    seq.append(endless);
    frames(1);
    // Refused because the frame above has started the sequence. The duration checked below stays
    // at 0.25.
    seq.append(playing);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "cannot loop forever"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "steps are added to a sequence before it starts"));
    EXPECT_EQ(seq.duration(), 0.25f);
    auto late = tween::sequence();
    // Both are refused, and the chain goes on after the first refusal.
    late.append(playing).append(Tween{});
    EXPECT_TRUE(log.contains(LogLevel::Error, "a tween that is playing, or already a step, cannot be a step"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "an empty tween handle cannot be a step"));
    playing.pause();
    EXPECT_FALSE(playing.isPlaying()) << "still its own tween";
    // Past the 16 frames of the single pass: the sequence ends although its step was made endless.
    frames(20);
    EXPECT_FALSE(seq.isActive());
}

}  // namespace
