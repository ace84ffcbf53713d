/*
 * Simulates and draws a pool of particles whose first count_ entries are the live ones. Each
 * animate step ages and moves the live particles, then emits new ones from bursts and the steady
 * rate, so newborns are first drawn at age zero. Emission goes through Emit and spawn, which fill
 * the pool from its live end, and draw rebuilds the vertices of the live quads over a fixed index
 * list. Play restarts the cycle and the random sequence but leaves live particles in place unless
 * the pool size changed.
 */
#include "engine/anim/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace eng {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr int kMaxPoolSize = 10000;

/// White with a smooth round falloff, shared by every system without a sprite.
const std::shared_ptr<Image>& softDot() {
    static const std::shared_ptr<Image> dot = [] {
        constexpr int kSize = 64;
        auto image = std::make_shared<Image>(kSize, kSize, 0xFFFFFFFFu);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Pixel centres map to -1..1 across the image: x = 0 gives about -0.98 and x = 63
                // about 0.98.
                float dx = (static_cast<float>(x) + 0.5f) / (kSize * 0.5f) - 1.0f;
                float dy = (static_cast<float>(y) + 0.5f) / (kSize * 0.5f) - 1.0f;
                float edge = clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
                // Smoothstep on the distance from the rim: edge 0.5 gives 0.25 * 2 = 0.5, an alpha
                // of 128, with zero slope at centre and rim.
                image->pixel(x, y)[3] =
                    static_cast<std::uint8_t>(std::lround(255.0f * edge * edge * (3.0f - 2.0f * edge)));
            }
        return image;
    }();
    return dot;
}

// Two straight segments through three keys: {1, 0.5, 0} at t = 0.25 is halfway along the first,
// giving 0.75.
float overLife(const std::array<float, 3>& keys, float t) {
    return t < 0.5f ? lerp(keys[0], keys[1], t * 2.0f) : lerp(keys[1], keys[2], (t - 0.5f) * 2.0f);
}

}  // namespace

void ParticleSystem::fields(Fields<ParticleSystem> f) {
    Renderer::fields(f);
    f.add("duration", &ParticleSystem::duration);
    f.add("looping", &ParticleSystem::looping);
    f.add("playOnAwake", &ParticleSystem::playOnAwake);
    f.add("rateOverTime", &ParticleSystem::rateOverTime);
    f.add("bursts", &ParticleSystem::bursts);
    f.add("maxParticles", &ParticleSystem::maxParticles);
    f.add("seed", &ParticleSystem::seed);
    f.add("startLifetime", &ParticleSystem::startLifetime);
    f.add("startSpeed", &ParticleSystem::startSpeed);
    f.add("direction", &ParticleSystem::direction);
    f.add("spread", &ParticleSystem::spread);
    f.add("shapeRadius", &ParticleSystem::shapeRadius);
    f.add("startSize", &ParticleSystem::startSize);
    f.add("startRotation", &ParticleSystem::startRotation);
    f.add("angularSpeed", &ParticleSystem::angularSpeed);
    f.add("startColor", &ParticleSystem::startColor);
    f.add("palette", &ParticleSystem::palette);
    f.add("gravity", &ParticleSystem::gravity);
    f.add("drag", &ParticleSystem::drag);
    f.add("sizeOverLife", &ParticleSystem::sizeOverLife);
    f.add("alphaOverLife", &ParticleSystem::alphaOverLife);
    f.add("sprite", &ParticleSystem::sprite);
    f.add("additive", &ParticleSystem::additive);
    f.add("worldSpace", &ParticleSystem::worldSpace);
    f.method("Play", &ParticleSystem::Play);
    f.method("Stop", &ParticleSystem::Stop);
    f.method("Clear", &ParticleSystem::Clear);
    f.method("Emit", &ParticleSystem::Emit);
}

// Needs a nonzero rng_, because the shifts and xors would keep zero at zero forever.
float ParticleSystem::random01() {
    // xorshift32: tiny, fast and the same on every platform.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and does not round up to
    // 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

// Does nothing while the size matches, so it is cheap to call before each emission. A changed
// maxParticles rebuilds the buffers and drops the live particles.
void ParticleSystem::allocate() {
    const int capacity = std::clamp(maxParticles, 0, kMaxPoolSize);
    if (static_cast<int>(pool_.size()) == capacity) return;
    pool_.assign(static_cast<std::size_t>(capacity), Particle{});
    vertices_.assign(static_cast<std::size_t>(capacity) * 4, Vertex{});
    indices_.resize(static_cast<std::size_t>(capacity) * 6);
    for (int q = 0; q < capacity; ++q) {
        const int v = q * 4;
        // Two triangles sharing the diagonal v to v + 2; quad 1 becomes 4, 5, 6 and 4, 6, 7. These
        // never depend on particle data, so they are written once per allocation.
        const int quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
        std::copy(quad, quad + 6, indices_.begin() + q * 6);
    }
    count_ = 0;
}

void ParticleSystem::Play() {
    allocate();
    std::uint32_t s = seed != 0 ? static_cast<std::uint32_t>(seed) : 0;
    if (s == 0)
        if (AnimationSystem* anim = AnimationSystem::of(*gameObject())) s = anim->nextSeed();
    // Falls back to 1 when neither the field nor the animation system supplies a seed, keeping the
    // generator out of its zero state.
    rng_ = s != 0 ? s : 1;
    emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { count_ = 0; }

void ParticleSystem::Emit(int count) {
    allocate();
    // A full pool silently drops the rest of the request.
    for (int i = 0; i < count && count_ < static_cast<int>(pool_.size()); ++i) spawn();
}

// The caller must ensure the pool has room. The order and number of random draws decide what a
// fixed seed produces, so adding, removing or reordering them changes existing effects.
void ParticleSystem::spawn() {
    Particle& p = pool_[static_cast<std::size_t>(count_++)];
    Transform* t = transform();
    // Direction 90 with spread 30 gives angles from 60 up to 120 degrees.
    float angle = direction + (random01() * 2.0f - 1.0f) * spread;
    Vec2 origin{};
    if (shapeRadius > 0) {
        // The square root spreads births evenly over the disc's area: a draw of 0.25 gives half
        // the radius, which encloses a quarter of the area.
        float r = shapeRadius * std::sqrt(random01()), a = random01() * 360.0f * kDegToRad;
        origin = {r * std::cos(a), r * std::sin(a)};
    }
    // World-space particles take the emitter's position and rotation once, here; local ones stay
    // in emitter space and get its matrix in draw.
    if (worldSpace) {
        angle += t->eulerZ();
        origin += t->position().xy();
    }
    float speed = range(startSpeed);
    p.position = origin;
    p.velocity = {speed * std::cos(angle * kDegToRad), speed * std::sin(angle * kDegToRad)};
    p.age = 0;
    // The floor keeps age / lifetime from dividing by zero.
    p.lifetime = std::max(1e-3f, range(startLifetime));
    p.size = range(startSize);
    p.rotation = range(startRotation);
    p.angularSpeed = range(angularSpeed) * (random01() < 0.5f ? -1.0f : 1.0f);
    // The draw is scaled to an index: 0.5 with three colours gives 1.5, so entry 1. An empty
    // palette consumes no random number.
    p.color = palette.empty()
                  ? startColor
                  : palette[std::min(palette.size() - 1,
                                     static_cast<std::size_t>(random01() * static_cast<float>(palette.size())))];
}

// The window is half-open, so a burst on the border of two steps fires in the later one alone. One
// timed at or past the cycle's length does not fire.
void ParticleSystem::emitBursts(float from, float to) {
    for (const ParticleBurst& b : bursts)
        if (b.time >= from && b.time < to) Emit(b.count);
}

void ParticleSystem::animate(float dt, const AnimContext&) {
    if (dt <= 0) return;
    // Drag 2 over 0.1 s keeps 0.8 of the velocity; the clamp stops a long step from reversing it.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (int i = 0; i < count_;) {
        Particle& p = pool_[static_cast<std::size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap and i stays put, because the moved one has not
            // been stepped yet. Pool order therefore changes as particles die.
            p = pool_[static_cast<std::size_t>(--count_)];
            continue;
        }
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularSpeed * dt;
        ++i;
    }
    if (!emitting_) return;
    const float length = std::max(duration, 1e-3f);
    const float from = cycleTime_;
    cycleTime_ += dt;
    // A one-shot system counts just the part of the step inside its cycle: from 0.9 with length 1
    // and dt 0.3, that is 0.1 s.
    const float emittingFor = looping ? dt : std::max(0.0f, std::min(cycleTime_, length) - from);
    emitBursts(from, std::min(cycleTime_, length));
    // Fractions carry over between frames: at 10 a second and 0.016 s steps, 0.16 builds up per
    // frame, the seventh reaches 1.12, one particle is born and 0.12 remains.
    rateCarry_ += std::max(0.0f, rateOverTime) * emittingFor;
    const int steady = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(steady);
    Emit(steady);
    if (cycleTime_ < length) return;
    if (!looping) {
        emitting_ = false;
        return;
    }
    // Whole cycles skipped by a long frame fire their bursts once, not once per cycle.
    cycleTime_ = std::fmod(cycleTime_, length);
    // With length 1, a step from 0.9 to 2.2 has already covered [0.9, 1); this covers [0, 0.2) of
    // the new cycle.
    emitBursts(0, cycleTime_);
}

float ParticleSystem::currentSize(const Particle& p) const {
    return p.size * overLife(sizeOverLife, p.age / p.lifetime);
}

Color ParticleSystem::currentColor(const Particle& p) const {
    // The clamp holds the factor in 0..1, so the curve can fade the particle's own alpha but not
    // raise it.
    return p.color.withAlpha(p.color.a * clamp01(overLife(alphaOverLife, p.age / p.lifetime)));
}

void ParticleSystem::draw(DrawContext& ctx) {
    if (!visible || count_ == 0) return;
    const std::shared_ptr<Image>& image = sprite && sprite->image ? sprite->image : softDot();
    const Rect uv = sprite && sprite->image ? sprite->uvRect() : Rect{0, 0, 1, 1};
    const float aspect = sprite && sprite->rect.h > 0 ? sprite->rect.w / sprite->rect.h : 1.0f;
    // Local particles pass through the emitter's matrix at each draw and so follow it; world-space
    // positions need the camera transform alone.
    const Affine2 toScreen = worldSpace ? ctx.worldToScreen : ctx.worldToScreen * transform()->worldMatrix();
    for (int i = 0; i < count_; ++i) {
        const Particle& p = pool_[static_cast<std::size_t>(i)];
        const float half = currentSize(p) * 0.5f;
        const Color color = currentColor(p);
        const float rad = p.rotation * kDegToRad;
        // Rotated half-axes of the quad; the sprite's aspect stretches the width, so size is the
        // height.
        const Vec2 ax{std::cos(rad) * half * aspect, std::sin(rad) * half * aspect};
        const Vec2 ay{-std::sin(rad) * half, std::cos(rad) * half};
        Vertex* v = &vertices_[static_cast<std::size_t>(i) * 4];
        v[0] = {toScreen.apply(p.position - ax + ay), {uv.x, uv.y}, color};
        v[1] = {toScreen.apply(p.position + ax + ay), {uv.x + uv.w, uv.y}, color};
        v[2] = {toScreen.apply(p.position + ax - ay), {uv.x + uv.w, uv.y + uv.h}, color};
        v[3] = {toScreen.apply(p.position - ax - ay), {uv.x, uv.y + uv.h}, color};
    }
    // Passing count_ * 6 indices limits the draw to live quads, whatever the buffers' capacity.
    ctx.backend.drawTriangles(image, vertices_.data(), count_ * 4, indices_.data(), count_ * 6,
                              additive ? BlendMode::Additive : BlendMode::Alpha);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (AnimationSystem* anim = AnimationSystem::of(*gameObject())) anim->add(this);
    allocate();
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    if (AnimationSystem* anim = AnimationSystem::of(*gameObject())) anim->remove(this);
    // Disabling discards live particles, so enabling again starts empty, and emits by itself only
    // with playOnAwake.
    emitting_ = false;
    count_ = 0;
}

void ParticleBurst::fields(Fields<ParticleBurst> f) {
    f.add("time", &ParticleBurst::time);
    f.add("count", &ParticleBurst::count);
}

}  // namespace eng
