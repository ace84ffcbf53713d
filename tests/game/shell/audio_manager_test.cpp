// The audio manager: clip rotation, the "Sound" switch, PlaySFX replacing versus one-shots
// overlapping, music fades, and a second manager giving way to the first.
#include "game/shell/audio_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/recording_backend.h"
#include "engine/core/log.h"
#include "engine/data/prefs.h"
#include "support/test_wav.h"
#include "support/test_world.h"

namespace {

using glowcare::AudioManager;
using glowcare::ClipType;
using testing_support::TestWorld;
using Kind = eng::AudioRecord::Kind;

// Plays clips through AudioManager against a recording backend, which lists the plays, one-shots
// and stops and has a mixer that counts active voices. Each entry of the scene gives one clip type
// the trait a test needs: a single clip, three in rotation, a random pick, a loop, a sound that
// does not exist, or music at half volume. The fixture writes the sounds, loads the scene and
// stores Sound as 1, because effects stay silent with any other value. Fades need simulated time,
// so those tests run the world between calls.
constexpr const char* kScene = R"({"version":1,"objects":[
  {"id":"audio","name":"AudioManager","components":[{"type":"AudioManager","m_AudioData":[
    {"ClipName":"UIClick","Volume":0.8,"Clips":["sounds/a"]},
    {"ClipName":"DirtPick","Clips":["sounds/a","sounds/b","sounds/c"]},
    {"ClipName":"Popit","Random":true,"Clips":["sounds/a","sounds/b","sounds/c"]},
    {"ClipName":"hairComb","Loop":true,"Clips":["sounds/long"]},
    {"ClipName":"waterSuck","Clips":["sounds/long"]},
    {"ClipName":"Wax","Clips":["sounds/missing"]},
    {"ClipName":"BGGameplay","Volume":0.5,"Loop":true,"Clips":["sounds/long"]}]}]}]})";

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        for (const char* name : {"a", "b", "c"})
            tw.writeContent(std::string("sounds/") + name + ".wav", testing_support::makeLevelWav(0.5f));
        // Three seconds outlasts the waits in these tests, so a long sound that stops was stopped
        // and did not simply run out. No file is written for sounds/missing, which leaves Wax with
        // a clip that cannot load.
        tw.writeContent("sounds/long.wav", testing_support::makeLevelWav(3.0f));
        tw.loadSceneJson(kScene);
        tw.step();
        audio = AudioManager::Instance();
        recording = eng::AudioSystem::current()->recording();
        tw.prefs().SetInt("Sound", 1);
    }
    /// The clips of the effects source's records of one kind, in order.
    std::vector<std::string> played(Kind kind) const {
        std::vector<std::string> out;
        // Music has its own source, so matching the end of the source name keeps music records out
        // of the result.
        for (auto& r : recording->records())
            if (r.kind == kind && r.source.ends_with("SFXSource")) out.push_back(r.clip);
        return out;
    }
    // Counts what is sounding now, whereas the records tell what was requested. Music would count
    // too.
    int voices() const { return recording->mixer().activeCount(); }

    // Declared before the world, so it exists before the world does and is destroyed after it. The
    // error about the missing sound is logged while the fixture loads the scene and is checked
    // later by a test.
    eng::LogCapture log;
    TestWorld tw;
    AudioManager* audio = nullptr;
    eng::RecordingBackend* recording = nullptr;
};

TEST_F(AudioManagerTest, ClipsRotateStartingFromTheSecondAndASingleClipAlwaysPlays) {
    // Four calls over three clips give positions 1, 2, 0, 1, so the fourth call shows that the
    // rotation wraps.
    for (int i = 0; i < 4; ++i) audio->PlaySFXOneShot(ClipType::DirtPick);
    EXPECT_EQ(played(Kind::OneShot), (std::vector<std::string>{"sounds/b", "sounds/c", "sounds/a", "sounds/b"}));
    recording->clearRecords();
    audio->PlaySFXOneShot(ClipType::UIClick);
    audio->PlaySFXOneShot(ClipType::UIClick);
    EXPECT_EQ(played(Kind::OneShot), (std::vector<std::string>{"sounds/a", "sounds/a"}));
    recording->clearRecords();

    // With even, independent picks, the chance that one given clip is absent from 30 plays is
    // (2/3)^30, about 5 in a million, so the check for all three hardly ever fails by luck.
    for (int i = 0; i < 30; ++i) audio->PlaySFXOneShot(ClipType::Popit);
    auto randomPicks = played(Kind::OneShot);
    EXPECT_EQ(randomPicks.size(), 30u);
    for (const char* clip : {"sounds/a", "sounds/b", "sounds/c"})
        EXPECT_NE(std::find(randomPicks.begin(), randomPicks.end(), clip), randomPicks.end()) << clip;
}

TEST_F(AudioManagerTest, EffectsPlayOnlyWhileSoundIsStoredAsOne) {
    struct Case {
        int stored;
        bool plays;
    };  // -1: never written
    // The stored 2 shows that the switch is compared with 1 and that being non-zero is not enough.
    // A missing key counts as off.
    for (Case c : {Case{-1, false}, Case{0, false}, Case{2, false}, Case{1, true}}) {
        SCOPED_TRACE(c.stored);
        if (c.stored < 0)
            tw.prefs().DeleteKey("Sound");
        else
            tw.prefs().SetInt("Sound", c.stored);
        recording->clearRecords();
        audio->PlaySFXOneShot(ClipType::UIClick);
        audio->PlaySFX(ClipType::waterSuck);
        EXPECT_EQ(played(Kind::OneShot).size(), c.plays ? 1u : 0u);
        EXPECT_EQ(played(Kind::Play).size(), c.plays ? 1u : 0u);
        audio->StopSFX();
    }
    // The last case left Sound at 1, so the silence below comes from the entries and not from the
    // switch.
    recording->clearRecords();
    // A type without an entry, or whose sound is missing (logged at load), plays nothing.
    audio->PlaySFXOneShot(ClipType::Mole);
    audio->PlaySFXOneShot(ClipType::Wax);
    audio->PlaySFX(ClipType::Wax);
    EXPECT_TRUE(played(Kind::OneShot).empty());
    EXPECT_TRUE(played(Kind::Play).empty());
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "no sound 'sounds/missing'"));
}

TEST_F(AudioManagerTest, PlaySFXReplacesWhileOneShotsOverlap) {
    audio->PlaySFX(ClipType::waterSuck);
    audio->PlaySFX(ClipType::hairComb);
    tw.step();
    // Both clips last three seconds, so a single voice means the first was cut off, which the one
    // Stop record confirms. The loop flag now comes from the hairComb entry.
    EXPECT_EQ(voices(), 1);
    EXPECT_TRUE(audio->SFXSource->loop);
    EXPECT_EQ(played(Kind::Stop).size(), 1u);
    audio->StopSFX();
    EXPECT_FALSE(audio->isSFXPlaying());

    recording->clearRecords();
    audio->PlaySFXOneShot(ClipType::UIClick);
    audio->PlaySFXOneShot(ClipType::UIClick);
    tw.step();
    EXPECT_EQ(voices(), 2);
    EXPECT_TRUE(played(Kind::Stop).empty());
    EXPECT_TRUE(audio->isSFXPlaying());
}

TEST_F(AudioManagerTest, MusicFadesInToItsVolumeAndAFadeOutRunsToItsEndEvenIfMusicRestarts) {
    audio->PlayMusic(ClipType::BGGameplay, 1.0f, false);
    tw.run(0.5f);
    // Half of the one-second fade towards the entry's volume of 0.5 gives 0.25. The tolerance of
    // 0.02 equals 0.04 s of fading, which leaves room for frame steps.
    EXPECT_NEAR(audio->MusicSource->volume, 0.25f, 0.02f);
    tw.run(0.6f);
    EXPECT_FLOAT_EQ(audio->MusicSource->volume, 0.5f);
    audio->PlayMusic(ClipType::BGGameplay, 0.0f, true);  // already playing: nothing happens
    EXPECT_EQ(recording->count(Kind::Stop), 0u);

    audio->StopMusic(1.0f);
    tw.run(0.5f);
    audio->PlayMusic(ClipType::BGGameplay, false, 0.0f, false);  // music off: stops at once
    EXPECT_FALSE(audio->MusicSource->isPlaying());
    audio->PlayMusic(ClipType::BGGameplay, true, 0.0f, false);
    EXPECT_TRUE(audio->MusicSource->isPlaying());
    // Restarting the music does not cancel the fade-out begun 0.5 s earlier. Another 0.6 s takes
    // it past its full second, and its end stops the restarted music as well.
    tw.run(0.6f);
    EXPECT_FALSE(audio->MusicSource->isPlaying());
}

TEST_F(AudioManagerTest, ASecondManagerDestroysItselfAndTheFirstKeepsPlaying) {
    audio->PlayMusic(ClipType::BGGameplay, 0.0f, false);
    auto* second = tw.create("AudioManager2")->AddComponent<AudioManager>();
    (void)second;
    // The second manager's object is gone after this step, so the pointer to it must not be used
    // from here on.
    tw.step();
    EXPECT_EQ(AudioManager::Instance(), audio);
    EXPECT_EQ(tw.world().Find("AudioManager2"), nullptr);
    EXPECT_TRUE(audio->MusicSource->isPlaying());
    // The two sources sit under the first manager's object, so finding them shows that removing
    // the second manager did not take them along.
    EXPECT_NE(tw.world().Find("AudioManager/MusicSource"), nullptr);
    EXPECT_NE(tw.world().Find("AudioManager/SFXSource"), nullptr);
}

}  // namespace
