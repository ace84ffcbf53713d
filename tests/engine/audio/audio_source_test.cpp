/*
 * Controls AudioSource components and checks the result from two sides: the state the source
 * reports, and the recording backend, which logs starts and stops and keeps the peak of the latest
 * mix. The fixture loads two constant-level clips and sets up one source named "Speaker". Since
 * the level is constant, the peak shows how many voices sound together and at what volume. Calls
 * are recorded at once, while time and mixed sound move on only when the world is stepped, by 1/60
 * s per frame.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_backend.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "support/test_wav.h"
#include "support/test_world.h"

namespace {

using eng::AudioRecord;
using eng::AudioSource;
using Kind = eng::AudioRecord::Kind;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        // The arguments are length in seconds and level. "level" lasts 30 frames and "blip" 6, and
        // the frame counts in the tests rely on this.
        tw.writeContent("sounds/level.wav", testing_support::makeLevelWav(0.5f, 0.5f));
        tw.writeContent("sounds/blip.wav", testing_support::makeLevelWav(0.1f, 0.5f));
        level = tw.resources().load<eng::AudioClip>("sounds/level");
        blip = tw.resources().load<eng::AudioClip>("sounds/blip");
        source = makeSource("Speaker");
    }
    AudioSource* makeSource(const std::string& name) {
        auto* s = tw.create(name)->AddComponent<AudioSource>();
        s->clip = level;
        return s;
    }
    // Dereferences without a check, so it is only usable while the world's audio system has a
    // recording backend.
    eng::RecordingBackend& recording() { return *tw.world().require<eng::AudioSystem>().recording(); }

    testing_support::TestWorld tw;
    std::shared_ptr<eng::AudioClip> level, blip;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, OneShotsOverlapWhilePlayReplaces) {
    source->PlayOneShot(blip);
    source->PlayOneShot(blip);
    tw.step();
    EXPECT_EQ(recording().count(Kind::OneShot, "sounds/blip"), 2u);
    // The sum is 1.0 before the mixer bends loud output below full scale, hence a lower bound and
    // not an equality.
    EXPECT_GT(recording().lastPeak(), 0.9f) << "two one-shots at 0.5 sound together";

    // Lets both blips run out and then clears the log, so the counts and the peak below belong to
    // Play alone.
    tw.step(10);
    recording().clearRecords();
    source->Play();
    source->Play();
    tw.step();
    EXPECT_EQ(recording().count(Kind::Play, "sounds/level"), 2u);
    EXPECT_EQ(recording().count(Kind::Stop, "sounds/level"), 1u) << "the second Play cuts the first";
    // A single voice's level. Had the first voice gone on, the peak would be near 1.
    EXPECT_NEAR(recording().lastPeak(), 0.5f, 0.01f);
    const AudioRecord& first = recording().records().front();
    EXPECT_EQ(first.source, "Speaker");
    EXPECT_FALSE(first.loop);
}

TEST_F(AudioSourceTest, PlaybackEndsWithTheClipUnlessItLoops) {
    source->Play();
    tw.step(15);
    EXPECT_NEAR(source->time(), 0.25f, 0.002f);
    // 29 frames are 0.483 s, just short of the 0.5 s clip, and two more take it past the end. The
    // position then reads 0 again.
    tw.step(14);
    EXPECT_TRUE(source->isPlaying());
    tw.step(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    source->loop = true;
    source->Play();
    tw.step(45);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 0.002f) << "0.75 s into a 0.5 s loop";
    source->loop = false;  // reaches the voice at the end of the frame: it ends on its next pass
    // The loop stood at 0.75 s when it was turned off. 16 frames bring it to 1.017 s, past the end
    // of its second pass at 1.0 s.
    tw.step(16);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, StopRewindsAndIsRecordedOnce) {
    source->setTime(0.25f);
    source->Play();
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f) << "Play starts where time was set";
    tw.step(6);
    source->Stop();
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    // The second Stop finds nothing playing and must leave no record.
    EXPECT_EQ(recording().count(Kind::Stop), 1u);
    // Records carry the time of the call. Six frames are 0.1 s, and the bound sits a little under
    // that.
    EXPECT_GT(recording().records().back().time, 0.09);
}

TEST_F(AudioSourceTest, VolumeScalesTheMixAndFollowsTheField) {
    source->volume = 0.5f;
    source->Play();
    tw.step();
    EXPECT_NEAR(recording().lastPeak(), 0.25f, 0.01f);
    source->volume = 1;
    // The mixer ramps to a new volume over one buffer, so the second frame is the one to measure
    // at the full level.
    tw.step(2);
    EXPECT_NEAR(recording().lastPeak(), 0.5f, 0.01f);

    source->volume = 0.8f;
    source->PlayOneShot(blip, 0.5f);
    // The source's volume and the one-shot's own scale multiply: 0.8 * 0.5 is 0.4.
    EXPECT_FLOAT_EQ(recording().records().back().volume, 0.4f);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsAndSilencesEverySource) {
    AudioSource* other = makeSource("Music");
    other->loop = true;
    source->Play();
    other->Play();
    tw.step(6);
    // A static call with no source named, so it has to hold both voices.
    eng::AudioListener::setPaused(true);
    const float heldAt = source->time();
    tw.step(30);
    EXPECT_EQ(recording().lastPeak(), 0.0f);
    EXPECT_EQ(source->time(), heldAt);
    EXPECT_TRUE(source->isPlaying()) << "paused by the listener, not stopped";
    // One record for the pause itself, not one for each source it holds.
    EXPECT_EQ(recording().count(Kind::ListenerPause), 1u);

    eng::AudioListener::setPaused(false);
    tw.step(6);
    EXPECT_GT(recording().lastPeak(), 0.9f);
    // 6 frames are 0.1 s. The 30 paused frames must not show up in the position.
    EXPECT_NEAR(source->time(), heldAt + 0.1f, 0.002f);
    EXPECT_EQ(recording().count(Kind::ListenerUnpause), 1u);
}

TEST_F(AudioSourceTest, PauseHoldsOneSourceOnly) {
    source->Play();
    tw.step(6);
    source->Pause();
    const float heldAt = source->time();
    tw.step(30);
    // A source paused by its own Pause reports that it is not playing, in contrast to one held by
    // the listener.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), heldAt);
    source->UnPause();
    tw.step(6);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), heldAt + 0.1f, 0.002f);
}

TEST_F(AudioSourceTest, EnablingPlaysOnAwakeAndDisablingStops) {
    // The clip was assigned after the component had been added to a live object. Switching the
    // object off and on enables the source again, this time with a clip to play.
    source->gameObject()->SetActive(false);
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(recording().count(Kind::Stop, "sounds/level"), 1u);
}

TEST_F(AudioSourceTest, PlayingWithoutAClipWarns) {
    eng::LogCapture log;
    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "'Speaker' has no clip"));
}

TEST_F(AudioSourceTest, LoadsFromSceneData) {
    tw.loadSceneJson(R"({"version": 1, "objects": [
        {"name": "Sfx", "components": [{"type": "AudioSource", "clip": "sounds/blip", "volume": 0.5, "loop": true}]}]})");
    auto* loaded = tw.world().Find("Sfx")->GetComponent<AudioSource>();
    ASSERT_TRUE(loaded);
    // Checked without stepping the world: loading the scene is enough to start the sound.
    EXPECT_TRUE(loaded->isPlaying()) << "playOnAwake";
    EXPECT_EQ(recording().records().back().clip, "sounds/blip");
    EXPECT_TRUE(recording().records().back().loop);
}

}  // namespace
