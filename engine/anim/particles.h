#pragma once
// A particle effect drawn in the world: bursts and a steady rate of emission, particles that fly,
// fall, shrink and fade. Particles live in a pool of maxParticles allocated when the system starts,
// so running it allocates nothing. Each system draws from its own seeded random sequence.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace eng {

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;

    static void fields(Fields<ParticleBurst> f);
};

class ParticleSystem : public Renderer, public Animated {
public:
    // The emission cycle.
    float duration = 1;
    bool looping = true;
    bool playOnAwake = true;
    float rateOverTime = 10;  // particles a second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;
    int seed = 0;  // 0: a new seed from the animation system at every Play
    // Each particle at birth; ranges are [min, max].
    Vec2 startLifetime{1, 1};
    Vec2 startSpeed{1, 2};
    float direction = 90;   // degrees, 0 = +x, 90 = up; turns with the emitter
    float spread = 30;      // degrees either side of direction
    float shapeRadius = 0;  // born anywhere on a disc of this radius
    Vec2 startSize{0.2f, 0.2f};
    Vec2 startRotation{0, 0};
    Vec2 angularSpeed{0, 0};  // degrees a second
    Color startColor = Color::white();
    std::vector<Color> palette;  // when set, each particle takes one of these instead
    // Over each particle's life.
    Vec2 gravity{0, 0};                          // world units a second squared
    float drag = 0;                              // fraction of speed lost a second
    std::array<float, 3> sizeOverLife{1, 1, 1};  // factors at birth, half-life, death
    std::array<float, 3> alphaOverLife{1, 1, 1};
    // Drawing.
    std::shared_ptr<Sprite> sprite;  // none: a soft round dot
    bool additive = false;
    bool worldSpace = true;  // particles stay where they were born when the emitter moves

    static void fields(Fields<ParticleSystem> f);

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        float angularSpeed = 0;
        Color color;
    };

    /// Starts a new emission cycle (bursts again from its start); live particles carry on.
    void Play();
    /// Stops emitting; live particles finish their lives.
    void Stop();
    /// Removes every live particle.
    void Clear();
    /// Emits `count` particles now (as far as the pool has room).
    void Emit(int count);
    /// Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || count_ > 0; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return count_; }
    const Particle& particle(int index) const { return pool_[static_cast<std::size_t>(index)]; }
    /// Size and colour of a particle as drawn now (the over-life curves applied).
    float currentSize(const Particle& p) const;
    Color currentColor(const Particle& p) const;

    void OnEnable() override;
    void OnDisable() override;
    void animate(float dt, const AnimContext& ctx) override;
    void draw(DrawContext& ctx) override;

private:
    void allocate();
    void emitBursts(float from, float to);
    void spawn();
    float random01();
    float range(Vec2 r) { return r.x + (r.y - r.x) * random01(); }

    std::vector<Particle> pool_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    int count_ = 0;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float rateCarry_ = 0;
    std::uint32_t rng_ = 1;
};

}  // namespace eng
