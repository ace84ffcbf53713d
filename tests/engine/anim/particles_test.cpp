/*
 * Runs particle systems frame by frame and checks how many particles live, where they are and what
 * they draw. Most tests take a silenced system from the fixture, fill in the settings they need,
 * start it with Play or Emit and step the world by 1/60 s per frame. Counts can then be worked out
 * from birth frame and lifetime. Drawing is checked without a window, through a backend that only
 * adds up what it receives, and the last test starts a system from scene data alone.
 */
#include "engine/anim/particles.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "support/test_world.h"

namespace {

using eng::ParticleSystem;

class ParticlesTest : public ::testing::Test {
protected:
    /// A system that waits for Play, with its settings filled in by the test.
    ParticleSystem* makeSystem(const std::string& name = "Sparks") {
        auto* ps = tw.create(name)->AddComponent<ParticleSystem>();
        // The system is added to a live object and could start by itself, so it is stopped before
        // its settings are changed. With the rate at zero, particles come only from bursts or
        // Emit, and the equal lifetime bounds make each live exactly one second.
        ps->Stop();
        ps->looping = false;
        ps->rateOverTime = 0;
        ps->startLifetime = {1, 1};
        return ps;
    }
    testing_support::TestWorld tw;
};

TEST_F(ParticlesTest, BurstEmitsItsCountAndParticlesExpireWithTheirLifetime) {
    ParticleSystem* ps = makeSystem();
    ps->duration = 0.5f;
    // Each burst is a time and a count. The first 12 appear on the first frame and the other 3
    // about 15 frames in, so after 21 frames there are 15.
    ps->bursts = {{0, 12}, {0.25f, 3}};
    ps->Play();
    tw.step();
    EXPECT_EQ(ps->particleCount(), 12);
    tw.step(20);
    EXPECT_EQ(ps->particleCount(), 15);
    EXPECT_TRUE(ps->isEmitting());
    tw.step(34);  // 0.9 s since the first burst
    EXPECT_EQ(ps->particleCount(), 15);
    EXPECT_FALSE(ps->isEmitting()) << "a non-looping cycle ends after its duration";
    // 67 frames have passed, so the first burst is older than its one second, while the second,
    // born 0.25 s later, still has some frames left.
    tw.step(12);
    EXPECT_EQ(ps->particleCount(), 3);
    tw.step(20);
    EXPECT_EQ(ps->particleCount(), 0);
    // A system counts as playing while particles remain, even after emission has ended. It stops
    // being so only when the last one is gone.
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticlesTest, StopEndsEmissionButLetsLiveParticlesFinish) {
    ParticleSystem* ps = makeSystem();
    ps->looping = true;
    // 60 per second is one particle per frame, so 30 frames give about 30. The tolerances here
    // allow for a birth or death falling one frame either way.
    ps->rateOverTime = 60;
    ps->Play();
    tw.step(30);
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    ps->Stop();
    tw.step(45);  // the first half, born 0.5 s earlier, has lived its second
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_NEAR(ps->particleCount(), 15, 2);
    tw.step(20);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());

    ps->Play();
    tw.step(10);
    // Unlike Stop, Clear removes live particles at once, with no step in between.
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticlesTest, TheSameSeedGivesTheSameEffect) {
    auto run = [&](int seed, const std::string& name) {
        ParticleSystem* ps = makeSystem(name);
        ps->seed = seed;
        ps->bursts = {{0, 20}};
        ps->startSpeed = {1, 4};
        ps->spread = 180;
        ps->startSize = {0.1f, 0.5f};
        ps->Play();
        return ps;
    };
    ParticleSystem* a = run(42, "A");
    ParticleSystem* b = run(42, "B");
    ParticleSystem* c = run(43, "C");
    // 20 frames are a third of a second, well within the lifetime, so all 20 particles still exist
    // and can be compared by index.
    tw.step(20);
    ASSERT_EQ(a->particleCount(), 20);
    int differ = 0;
    for (int i = 0; i < 20; ++i) {
        // Compared exactly, without tolerance: equal seeds must give the same random draws in the
        // same order. A draw that depended on the object's name or on another system would break
        // this.
        EXPECT_EQ(a->particle(i).position, b->particle(i).position);
        EXPECT_EQ(a->particle(i).size, b->particle(i).size);
        differ += a->particle(i).position == c->particle(i).position ? 0 : 1;
    }
    // Each particle from seed 43 has to differ from its counterpart, not just some of them.
    EXPECT_EQ(differ, 20);
}

TEST_F(ParticlesTest, GravityPullsAndCurvesShapeEachLife) {
    ParticleSystem* ps = makeSystem();
    ps->startSpeed = {0, 0};
    ps->gravity = {0, -10};
    ps->startSize = {0.4f, 0.4f};
    ps->startLifetime = {2, 2};
    ps->sizeOverLife = {1, 0.5f, 0};
    ps->alphaOverLife = {0, 1, 1};
    ps->transform()->setPosition({1, 2});
    ps->Emit(1);
    tw.step(60);
    const ParticleSystem::Particle& p = ps->particle(0);
    EXPECT_NEAR(p.position.x, 1, 1e-4f);
    // One second of falling at 10 covers 5 units, from 2 down to -3. The tolerance covers the
    // error of moving in 60 discrete steps.
    EXPECT_NEAR(p.position.y, 2 - 5, 0.15f);
    // The three keys are spread evenly over the life. After 1 s of 2 the middle one applies: 0.4 *
    // 0.5 is 0.2.
    EXPECT_NEAR(ps->currentSize(p), 0.2f, 1e-3f) << "half its life: the middle key";
    EXPECT_NEAR(ps->currentColor(p).a, 1.0f, 1e-3f);
}

TEST_F(ParticlesTest, ThePoolCapsTheCount) {
    ParticleSystem* ps = makeSystem();
    ps->maxParticles = 5;
    ps->bursts = {{0, 20}};
    ps->Play();
    tw.step();
    // The surplus 15 of the burst are dropped, not kept for later.
    EXPECT_EQ(ps->particleCount(), 5);
}

/// Counts what a renderer hands to the backend.
struct CountingBackend : eng::RenderBackend {
    int calls = 0, vertices = 0, indices = 0;
    // Shares ownership of the last image drawn, so a test can read its pixels after the draw call
    // has returned.
    std::shared_ptr<eng::Image> image;
    void beginFrame(eng::Color) override {}
    void drawTriangles(const std::shared_ptr<eng::Image>& img, const eng::Vertex*, int vertexCount, const int*,
                       int indexCount, eng::BlendMode) override {
        ++calls;
        vertices += vertexCount;
        indices += indexCount;
        image = img;
    }
    void setClip(std::optional<eng::Rect>) override {}
    void endFrame() override {}
    bool readFrame(eng::Image&) override { return false; }
};

TEST_F(ParticlesTest, DrawsAllParticlesInOneBatchWithASoftDot) {
    ParticleSystem* ps = makeSystem();
    ps->bursts = {{0, 3}};
    ps->Play();
    tw.step();
    auto* camera = tw.create("Camera")->AddComponent<eng::Camera>();
    CountingBackend backend;
    eng::DrawContext ctx{backend, *camera, camera->worldToScreen()};
    ps->draw(ctx);
    EXPECT_EQ(backend.calls, 1);
    // Each particle is a quad of 4 vertices and 6 indices, so three make 12 and 18.
    EXPECT_EQ(backend.vertices, 12);
    EXPECT_EQ(backend.indices, 18);
    ASSERT_TRUE(backend.image);
    EXPECT_EQ(backend.image->pixel(32, 32)[3], 255) << "opaque in the middle";
    EXPECT_EQ(backend.image->pixel(0, 0)[3], 0) << "clear in the corner";
}

TEST(ParticlesData, PlaysOnAwakeFromSceneData) {
    testing_support::TestWorld tw;
    tw.loadSceneJson(R"({"version": 1, "objects": [{"name": "Confetti", "components": [
        {"type": "ParticleSystem", "looping": false, "rateOverTime": 0, "bursts": [{"time": 0, "count": 8}],
         "palette": [[1, 0, 0, 1], "#00ff00"], "seed": 7, "sortingOrder": 5}]}]})");
    // Play is not called here. One frame after loading, the burst must be out, and with a zero
    // rate nothing else adds to the 8.
    tw.step();
    auto* ps = tw.world().Find("Confetti")->GetComponent<ParticleSystem>();
    ASSERT_TRUE(ps);
    EXPECT_EQ(ps->particleCount(), 8);
    EXPECT_EQ(ps->sortingOrder, 5);
}

}  // namespace
