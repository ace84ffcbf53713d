/*
 * Checks the surface component that lets a brush point scratch a sprite while the pointer is down.
 * The fixture sets up a tool object and a surface that follows it; a test moves the tool, presses,
 * steps the world and then reads the erased fraction, the mask or the picture on the renderer.
 * Measuring happens during a step, so the order of press, move and step matters in each test.
 * Further tests cover the scrub sound, which depends on a preference and on measured changes, and
 * loading from level data, with its error cases.
 */
#include "engine/scratch/scratch_surface.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_backend.h"
#include "engine/core/log.h"
#include "engine/data/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_world.h"

namespace {

using eng::ScratchMode;
using eng::ScratchSurface;
using eng::Vec3;

std::shared_ptr<eng::Sprite> solidSprite(int w, int h) {
    return std::make_shared<eng::Sprite>(std::make_shared<eng::Image>(w, h, 0xC08060FFu));
}

// A surface one world unit square (100 x 100 texels) at the origin, brushed by a 10 x 10 texel
// square, so one print erases exactly 1% of it.
class ScratchSurfaceTest : public ::testing::Test {
protected:
    // The tool has to exist first, since makeSurface() hands its transform to the surface as the
    // brush point.
    ScratchSurfaceTest() {
        tool = tw.create("Tool");
        tool->transform()->setPosition({0.2f, 0.1f, 0});
        surface = makeSurface("Cover", [](ScratchSurface&) {});
    }

    // setup may be any callable; it runs after the defaults are assigned and before the object
    // wakes, so it can override them and set fields that count at waking.
    template <class Setup>
    ScratchSurface* makeSurface(const std::string& name, Setup setup) {
        eng::GameObject* o = tw.create(name);
        o->SetActive(false);  // configured before it wakes, as level data would be
        o->AddComponent<eng::SpriteRenderer>()->sprite = solidSprite(100, 100);
        auto* s = o->AddComponent<ScratchSurface>();
        s->brushPoint = tool->transform();
        s->eraseTexture = solidSprite(10, 10);
        setup(*s);
        o->SetActive(true);
        return s;
    }

    void moveTool(float x, float y) { tool->transform()->setPosition({x, y, 0}); }
    std::uint8_t visibilityAt(ScratchSurface& s, float x, float y) {
        // A world point becomes a texel with y pointing down: (0.2, 0.1) gives (0.5 + 0.2) * 100 =
        // 70 and (0.5 - 0.1) * 100 = 40.
        eng::Vec2 t = s.worldToTexel({x, y, 0});
        return s.mask().visibility(static_cast<int>(t.x), static_cast<int>(t.y));
    }
    // Reads the sprite the renderer holds now, which is the masked picture once the surface has
    // woken, not the sprite it was given.
    const eng::Image& picture(ScratchSurface& s) { return *s.GetComponent<eng::SpriteRenderer>()->sprite->image; }
    bool pictureAlphaEverywhere(ScratchSurface& s, std::uint8_t alpha) {
        const eng::Image& p = picture(s);
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                if (p.pixel(x, y)[3] != alpha) return false;
        return true;
    }

    testing_support::TestWorld tw{false};
    eng::GameObject* tool = nullptr;
    ScratchSurface* surface = nullptr;
};

TEST_F(ScratchSurfaceTest, BrushWorksAtTheBrushPointWhileThePointerIsDown) {
    moveTool(0.2f, 0.1f);
    tw.step();
    EXPECT_EQ(surface->erased(), 0.0f) << "nothing happens while the pointer is up";

    // The finger is far from the surface; the brush point is on it.
    tw.press(10, 10);
    tw.step();
    EXPECT_EQ(visibilityAt(*surface, 0.2f, 0.1f), 0);
    EXPECT_EQ(visibilityAt(*surface, -0.3f, -0.3f), 255);
    // The 10 x 10 print covers 100 of 10000 texels.
    EXPECT_FLOAT_EQ(surface->erased(), 0.01f);
    EXPECT_EQ(picture(*surface).pixel(70, 40)[3], 0) << "the renderer draws the masked picture";

    tw.release();
    tw.step();
    // The tool moves only after the release has been stepped, so the new place must stay
    // untouched.
    moveTool(-0.3f, -0.3f);
    tw.step();
    EXPECT_EQ(visibilityAt(*surface, -0.3f, -0.3f), 255);
    EXPECT_FLOAT_EQ(surface->erased(), 0.01f);
}

TEST_F(ScratchSurfaceTest, EraseModeRaisesProgressAndRestoreModeLowersIt) {
    struct Case {
        ScratchMode mode;
        bool startFilled;
        float before, after;
        std::uint8_t visibility;
    };
    // One print moves the fraction by 0.01 either way: erasing goes from 0 to 0.01, restoring a
    // filled surface from 1 to 0.99.
    for (const Case& c :
         {Case{ScratchMode::Erase, false, 0.0f, 0.01f, 0}, Case{ScratchMode::Restore, true, 1.0f, 0.99f, 255}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Both fields are set before the surface wakes, because the mask's mode and the starting
        // fraction are checked right after this call.
        auto* s = makeSurface("Case", [&](ScratchSurface& x) {
            x.mode = c.mode;
            x.startFilled = c.startFilled;
        });
        EXPECT_EQ(s->mask().mode, c.mode);
        EXPECT_EQ(s->erased(), c.before);
        tw.press(10, 10);
        tw.step();
        // Releasing inside the loop gives the next case a fresh press. Surfaces from earlier cases
        // stay in the world under the same brush, so only s is checked.
        tw.release();
        tw.step();
        EXPECT_FLOAT_EQ(s->erased(), c.after);
        EXPECT_EQ(visibilityAt(*s, 0.2f, 0.1f), c.visibility);
    }
}

TEST_F(ScratchSurfaceTest, FillAndClearShowAtOnceButAreMeasuredOnTheNextFrame) {
    tw.press(10, 10);
    tw.step();
    tw.release();
    tw.step();
    ASSERT_FLOAT_EQ(surface->erased(), 0.01f);

    // The picture and the measured fraction change at different times: the alpha is 0 straight
    // away, while erased() keeps 0.01 until the next step.
    surface->fillInstantly();
    EXPECT_TRUE(pictureAlphaEverywhere(*surface, 0)) << "the cover disappears at once";
    EXPECT_FLOAT_EQ(surface->erased(), 0.01f) << "the old value holds for this frame";
    tw.step();
    EXPECT_EQ(surface->erased(), 1.0f);

    surface->clearInstantly();
    EXPECT_TRUE(pictureAlphaEverywhere(*surface, 255));
    EXPECT_EQ(surface->erased(), 1.0f);
    tw.step();
    EXPECT_EQ(surface->erased(), 0.0f);
}

TEST_F(ScratchSurfaceTest, ProgressIsMeasuredInEveryFrameTheBrushChangesTheMask) {
    moveTool(-0.45f, 0);
    tw.press(10, 10);
    float last = 0;
    for (int frame = 0; frame < 8; ++frame) {
        tw.step();
        EXPECT_GT(surface->erased(), last) << "frame " << frame;
        last = surface->erased();
        // Moves on by 0.1 units, the brush's full width of 10 texels, so each frame finds texels
        // that are still covered.
        moveTool(-0.45f + 0.1f * (frame + 1), 0);
    }
}

TEST_F(ScratchSurfaceTest, AFastDragLeavesNoGapsBetweenFrames) {
    moveTool(-0.45f, 0);
    tw.press(10, 10);
    tw.step();
    moveTool(0.45f, 0);  // 90 texels in one frame with a 10-texel brush
    tw.step();
    // An ASSERT, so the first gap ends the test and its position is printed.
    for (float x = -0.45f; x <= 0.45f; x += 0.01f) ASSERT_EQ(visibilityAt(*surface, x, 0), 0) << "x " << x;
    // The drag clears a band 10 texels high over the full width, 1000 of 10000. The tolerance
    // allows about 100 texels, one more or one fewer row of the band.
    EXPECT_NEAR(surface->erased(), 0.1f, 0.0101f);
}

TEST_F(ScratchSurfaceTest, SetModeSwitchesSurfaceAndMaskWhileTheMaskModeDrivesTheBrush) {
    surface->setMode(ScratchMode::Restore);
    EXPECT_EQ(surface->mode, ScratchMode::Restore);
    EXPECT_EQ(surface->mask().mode, ScratchMode::Restore);

    // Set on the mask alone: the surface's own mode stays Restore, yet the next print erases.
    surface->mask().mode = ScratchMode::Erase;
    tw.press(10, 10);
    tw.step();
    EXPECT_FLOAT_EQ(surface->erased(), 0.01f);

    tw.release();
    tw.step();
    // reset() does two things here: it puts the surface's mode back on the mask and makes the
    // cover whole again.
    surface->reset();
    EXPECT_EQ(surface->mask().mode, ScratchMode::Restore) << "reset hands the surface's mode to the mask";
    EXPECT_EQ(surface->erased(), 0.0f);
    EXPECT_TRUE(pictureAlphaEverywhere(*surface, 255));
}

TEST_F(ScratchSurfaceTest, OneToolWorksTwoSurfacesThroughTheSharedBrushPointAndTexture) {
    // This surface wakes without a brush and receives it afterwards, so point and texture have to
    // be looked up when brushing, not only at waking.
    auto* other = makeSurface("Other", [](ScratchSurface& s) {
        s.brushPoint = nullptr;
        s.eraseTexture = nullptr;
    });
    other->brushPoint = surface->brushPoint;
    other->eraseTexture = surface->eraseTexture;
    tw.press(10, 10);
    tw.step();
    EXPECT_FLOAT_EQ(surface->erased(), 0.01f);
    EXPECT_FLOAT_EQ(other->erased(), 0.01f);
}

TEST_F(ScratchSurfaceTest, BrushScaleAndTheSurfaceScaleSizeThePrint) {
    // The 10 x 10 texture scaled by 2 and 3 prints 20 x 30 texels. Doubling the surface's scale
    // below halves that to 10 x 15, so the print keeps its size in the world.
    surface->brushScale = {2, 3};
    EXPECT_EQ(surface->currentPrint().width(), 20);
    EXPECT_EQ(surface->currentPrint().height(), 30);
    surface->transform()->setLocalScale({2, 2, 1});  // the mask's texels are now twice as large
    EXPECT_EQ(surface->currentPrint().width(), 10);
    EXPECT_EQ(surface->currentPrint().height(), 15);
    surface->eraseTexture = nullptr;
    surface->brushScale = {1, 1};
    // Without a texture the default size is used: world units times 100 texels per unit, divided
    // by the surface's scale of 2, with 0.5 added to round to the nearest texel.
    EXPECT_EQ(surface->currentPrint().width(), static_cast<int>(ScratchSurface::kDefaultBrushSize * 100 / 2 + 0.5f));
}

// Adds a short clip on the tool to the surface fixture and counts how often scratching starts it.
class ScrubSoundTest : public ScratchSurfaceTest {
protected:
    ScrubSoundTest() {
        source = tool->AddComponent<eng::AudioSource>();
        // Off, so that the plays counted come from scratching and not from the source waking up.
        source->playOnAwake = false;
        // 44100 / 5 = 8820 sample frames make 0.2 s, and the factor 2 supplies two samples for
        // each.
        source->clip = std::make_shared<eng::AudioClip>(std::vector<float>(44100 / 5 * 2, 0.1f));  // 0.2 s
        surface->scrubSound = source;
    }
    // Counts the Play records made so far in the current audio system. The number only grows while
    // a test scratches, so a test with several cases compares it with an earlier reading.
    std::size_t plays() { return eng::AudioSystem::current()->recording()->count(eng::AudioRecord::Kind::Play); }
    /// Moves the brush half its width a frame along a row, so every frame erases something new.
    void scrubFrames(int frames, float y = 0) {
        for (int i = 0; i < frames; ++i) {
            moveTool(-0.4f + 0.05f * i, y);
            tw.step();
        }
    }
    eng::AudioSource* source = nullptr;
};

// A missing key, 0, 2 and the text "1" all keep the surface silent; only the integer 1 lets it
// play.
TEST_F(ScrubSoundTest, StartsOnlyWhenTheSoundPreferenceIsExactlyOne) {
    struct Case {
        const char* name;
        std::function<void(eng::Prefs&)> set;
        std::size_t plays;
    };
    const Case cases[] = {
        {"missing", [](eng::Prefs& p) { p.DeleteKey("Sound"); }, 0},
        {"zero", [](eng::Prefs& p) { p.SetInt("Sound", 0); }, 0},
        {"two", [](eng::Prefs& p) { p.SetInt("Sound", 2); }, 0},
        {"text", [](eng::Prefs& p) { p.SetString("Sound", "1"); }, 0},
        {"one", [](eng::Prefs& p) { p.SetInt("Sound", 1); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(tw.prefs());
        // Makes the cover whole again, as brushing over texels already erased would change nothing
        // and so start no sound.
        surface->reset();
        std::size_t before = plays();
        tw.press(10, 10);
        scrubFrames(5);  // 5 changing frames within the 0.2 s clip: one start at most
        tw.release();
        tw.step();
        EXPECT_EQ(plays() - before, c.plays);
        // Stops the clip so that a sound from this case cannot hide a missing start in the next
        // one.
        source->Stop();
    }
}

TEST_F(ScrubSoundTest, IsNotRestartedWhilePlayingNorStoppedWhenScratchingPauses) {
    tw.prefs().SetInt("Sound", 1);
    tw.press(10, 10);
    scrubFrames(5);
    EXPECT_EQ(plays(), 1u);
    tw.release();
    tw.step();
    EXPECT_TRUE(source->isPlaying()) << "a pause in scratching leaves the sound on";

    // Runs enough frames for the 0.2 s clip to finish, so that the next scratch needs a second
    // start.
    tw.step(20);  // the clip ends by itself
    EXPECT_FALSE(source->isPlaying());
    tw.press(10, 10);
    // A row 30 texels away from the first, where the cover is still whole and brushing changes the
    // mask.
    scrubFrames(3, 0.3f);
    EXPECT_EQ(plays(), 2u);
    surface->stopSound();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(ScrubSoundTest, SetProgressAfterAFillKeepsTheNextMeasurementSilent) {
    tw.prefs().SetInt("Sound", 1);
    surface->fillInstantly();
    // Records the new fraction at once, so the next step measures the same value, sees no change
    // and starts no sound.
    surface->setProgress(1);
    EXPECT_EQ(surface->erased(), 1.0f) << "valid in the same frame";
    tw.step();
    EXPECT_EQ(surface->erased(), 1.0f);
    EXPECT_EQ(plays(), 0u);

    surface->clearInstantly();  // without setProgress the jump counts as a change
    tw.step();
    EXPECT_EQ(surface->erased(), 0.0f);
    EXPECT_EQ(plays(), 1u);
}

// The scene names its targets by id: "#razor/ScratchPoint" leads to the child's transform, and
// "#razor" to the AudioSource on that object. Sprites are given as content paths, so both pictures
// have to be saved before the scene is loaded.
TEST(ScratchSurfaceDataTest, LevelDataSetsEveryField) {
    testing_support::TestWorld tw{false};
    std::filesystem::create_directories(tw.contentDir() / "art/test");
    ASSERT_TRUE(solidSprite(100, 50)->image->savePng((tw.contentDir() / "art/test/foam.png").string()));
    ASSERT_TRUE(solidSprite(8, 8)->image->savePng((tw.contentDir() / "art/test/brush.png").string()));
    tw.loadSceneJson(R"({"version": 1, "objects": [
        {"id": "razor", "name": "Razor", "children": [{"id": "point", "name": "ScratchPoint"}],
         "components": [{"type": "AudioSource", "playOnAwake": false}]},
        {"id": "foam", "name": "Foam", "components": [
            {"type": "SpriteRenderer", "sprite": "art/test/foam"},
            {"type": "ScratchSurface", "mode": 1, "brushPoint": "#razor/ScratchPoint", "brushScale": [2.5, 2.5],
             "eraseTexture": "art/test/brush", "startFilled": true, "scrubSound": "#razor"}]}]})");
    auto* foam = tw.world().Find("Foam")->GetComponent<ScratchSurface>();
    ASSERT_NE(foam, nullptr);
    // The number 1 in the data stands for Restore, and the mask takes it over on waking.
    EXPECT_EQ(foam->mode, ScratchMode::Restore);
    EXPECT_EQ(foam->mask().mode, ScratchMode::Restore);
    EXPECT_EQ(foam->brushPoint, tw.world().Find("Razor/ScratchPoint")->transform());
    EXPECT_EQ(foam->brushScale, (eng::Vec2{2.5f, 2.5f}));
    ASSERT_NE(foam->eraseTexture, nullptr);
    EXPECT_EQ(foam->eraseTexture->resourcePath(), "art/test/brush");
    EXPECT_EQ(foam->scrubSound, tw.world().Find("Razor")->GetComponent<eng::AudioSource>());
    // startFilled was true, so the surface counts as fully erased before a single step has run.
    EXPECT_EQ(foam->erased(), 1.0f);
    EXPECT_EQ(foam->mask().width(), 100);
    EXPECT_EQ(foam->mask().height(), 50);
    // The 8 texel brush times a scale of 2.5 gives 20 texels.
    EXPECT_EQ(foam->currentPrint().width(), 20);
}

TEST(ScratchSurfaceDataTest, AMissingPictureIsLoggedAndTheSurfaceStaysHarmless) {
    testing_support::TestWorld tw{false};
    // Capturing starts before the component is added, since adding it to an active object wakes it
    // and logs the error immediately.
    eng::LogCapture log;
    eng::GameObject* o = tw.create("Bare");
    auto* s = o->AddComponent<ScratchSurface>();
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "no SpriteRenderer"));
    s->brushPoint = o->transform();
    // Without a picture there is no mask to work on, so filling and brushing leave the fraction at
    // 0.
    s->fillInstantly();
    tw.press(10, 10);
    tw.step(2);
    EXPECT_EQ(s->erased(), 0.0f);

    // Cleared before each stage, so that a check cannot be met by a message from an earlier one.
    log.clear();
    // Now a renderer exists but has no sprite, which is reported with a different message.
    o->AddComponent<eng::SpriteRenderer>();
    s->reset();
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "has no sprite"));

    log.clear();
    o->GetComponent<eng::SpriteRenderer>()->sprite = solidSprite(10, 10);
    // A value outside the enum, as bad data could give; the surface logs it and the mask falls
    // back to Erase.
    s->mode = static_cast<ScratchMode>(7);
    s->reset();
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "unknown mode 7"));
    EXPECT_EQ(s->mask().mode, ScratchMode::Erase);
    s->eraseTexture = std::make_shared<eng::Sprite>();  // an erase texture without a picture
    // The pointer is still down from the press above, so this step brushes and comes upon the
    // texture without a picture.
    tw.step();
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "has no picture"));
    EXPECT_GT(s->erased(), 0.0f) << "the round brush stands in";
}

}  // namespace
