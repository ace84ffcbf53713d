/*
 * Feeds JSON clips to AnimationClip::parse and checks both outcomes: a usable clip, or no clip
 * plus an error text. Good input is followed through to evaluated curve values and typed event
 * arguments. Bad input is table driven, with one fault per row and the wording the error must
 * contain, so changing a message in the parser means changing the rows here. The last test runs
 * the same parser over the content folder, which ties the format to real data.
 */
#include "engine/anim/animation_clip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using eng::AnimationClip;
using eng::Json;

TEST(AnimationClip, KeysInterpolateByTheirShape) {
    std::string error;
    // The shape named in a key governs the stretch from that key to the next one, and a key
    // without a shape is linear. So "step" on the key at 1 holds 10 until time 2, and "ease" on
    // the key at 2 shapes the way to 30.
    auto clip = AnimationClip::parse(Json::parse(R"({"version": 1, "curves": [
        {"property": "position.x", "keys": [[0, 0], [1, 10, "step"], [2, 20, "ease"], [3, 30]]}]})"),
                                     &error);
    ASSERT_TRUE(clip) << error;
    const eng::AnimationCurve& curve = clip->curves[0];
    // Times outside the keys clamp to the first or last value. The eased rows follow 3t² - 2t³: at
    // 2.25, t is 0.25, which gives 0.15625 of the way from 20 to 30, or 21.5625.
    struct Case {
        float time, value;
    } cases[] = {
        {-1, 0},           {0, 0},     {0.5f, 5},          // linear
        {1, 10},           {1.9f, 10},                     // step holds until the next key
        {2.25f, 21.5625f}, {2.5f, 25}, {2.75f, 28.4375f},  // ease in and out
        {3, 30},           {4, 30},
    };
    for (auto& c : cases) EXPECT_NEAR(curve.evaluate(c.time), c.value, 1e-4f) << "at " << c.time;
    EXPECT_FLOAT_EQ(clip->length, 3) << "length defaults to the last key";
    EXPECT_FALSE(clip->loop);
}

TEST(AnimationClip, ReadsEventsAndActiveCurves) {
    std::string error;
    // The events are listed out of time order on purpose, because the checks below expect them
    // sorted by time: 0.5, 1, 1.2, 1.5.
    auto clip = AnimationClip::parse(Json::parse(R"({"version": 1, "length": 2, "loop": true,
        "curves": [{"path": "Lid", "property": "active", "keys": [[0, true], [0.5, false, "linear"]]}],
        "events": [{"time": 1.5, "method": "Say", "arg": "hi"}, {"time": 0.5, "method": "Count", "arg": 3},
                   {"time": 1, "method": "Scale", "arg": 0.5}, {"time": 1.2, "method": "Done"}]})"),
                                     &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_TRUE(clip->loop);
    EXPECT_EQ(clip->curves[0].path, "Lid");
    // Blending between true and false would give 0.2 at 0.4, so exactly 1 shows that the value
    // holds until the key at 0.5.
    EXPECT_EQ(clip->curves[0].evaluate(0.4f), 1.0f) << "active never blends";
    ASSERT_EQ(clip->events.size(), 4u);
    EXPECT_EQ(clip->events[0].method, "Count");
    // The argument keeps its JSON type: 3 is held as an int and 0.5 as a float, while a missing
    // argument is monostate. std::get throws if the variant holds another type.
    EXPECT_EQ(std::get<int>(clip->events[0].arg), 3);
    EXPECT_FLOAT_EQ(std::get<float>(clip->events[1].arg), 0.5f);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(clip->events[2].arg));
    EXPECT_EQ(std::get<std::string>(clip->events[3].arg), "hi");
}

TEST(AnimationClip, BrokenDataNamesTheFault) {
    struct Case {
        const char* json;
        const char* fault;
    } cases[] = {
        {R"({"version": 2})", "\"version\" is not 1"},
        {R"({"version": 333333333333333333333333})", "\"version\" is not 1"},  // found by fuzzing
        {R"({"version": 1, "speed": 2})", "unknown key 'speed'"},
        {R"({"version": 1, "curves": [{"property": "wobble", "keys": [[0, 1]]}]})",
         "curve 0: unknown property 'wobble'"},
        {R"({"version": 1, "curves": [{"property": "alpha", "keys": []}]})", "curve 0: has no keys"},
        {R"({"version": 1, "curves": [{"property": "alpha", "keys": [[0, 1], [1]]}]})",
         "curve 0: key 1: is not [time, value]"},
        {R"({"version": 1, "curves": [{"property": "alpha", "keys": [[0, 1, "bounce"]]}]})", "shape is not"},
        {R"({"version": 1, "events": [{"time": 1}]})", "event 0: has no method"},
        {R"({"version": 1, "events": [{"time": 1, "method": "A", "arg": [1]}]})", "event 0: arg is not"},
        {R"({"version": 1, "length": -1})", "\"length\" is negative"},
    };
    for (auto& c : cases) {
        // A new string for each row keeps the message of an earlier row from satisfying this one.
        // The fault only has to occur somewhere in the message.
        std::string error;
        EXPECT_FALSE(AnimationClip::parse(Json::parse(c.json), &error)) << c.json;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

TEST(AnimationClip, FaultsInsideAnEntryNameItsPlaceInTheList) {
    struct Case {
        const char* json;
        const char* fault;
    } cases[] = {
        {R"({"version": 1, "curves": [{"property": "alpha", "keys": [[0, 1]]},
                                      {"property": "alpha", "keys": [[0, 1]], "ease": 1}]})",
         "curve 1: unknown key 'ease'"},
        {R"({"version": 1, "curves": [{"property": "alpha", "keys": [[0, 1], ["a", 1]]}]})",
         "curve 0: key 1: time is not a number"},
        {R"({"version": 1, "events": [{"method": "A", "time": 0}, {"method": "B"}]})",
         "event 1: required field 'time' is missing"},
        {R"({"version": 1, "curves": [{"keys": [[0, 1]]}]})", "curve 0: required field 'property' is missing"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AnimationClip::parse(Json::parse(c.json), &error)) << c.json;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

TEST(AnimationClip, EveryShippedClipLoads) {
    // Two parent_path calls strip two path components, so a data path of /r/tests/data leads to
    // /r/content/anim. A trailing slash would use up one of the calls.
    const auto folder = std::filesystem::path(GLOWCARE_TEST_DATA).parent_path().parent_path() / "content" / "anim";
    int clips = 0;
    for (auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::string error;
        auto clip = AnimationClip::parse(Json::parse(in), &error);
        ASSERT_TRUE(clip) << entry.path() << ": " << error;
        EXPECT_FALSE(clip->curves.empty() && clip->events.empty()) << entry.path();
        ++clips;
    }
    // Without this count, a folder holding no JSON files would let the test pass without parsing
    // anything.
    EXPECT_GT(clips, 0) << "no clips under " << folder;
}

}  // namespace
