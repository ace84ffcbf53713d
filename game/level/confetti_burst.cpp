/*
 * Simulates a burst of short-lived pieces and turns each into one quad of the UI mesh. Play seeds
 * the generator and fills pieces_, Update moves and ages the pieces and drops the expired ones,
 * and populate reads them without changing them. An empty pieces_ means that nothing is playing,
 * so Stop and a burst that ran out end in the same state.
 */
#include "game/level/confetti_burst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace glowcare {
namespace {
constexpr float kDegrees = 3.14159265f / 180.0f;
constexpr float kStripAspect = 0.45f;  // paper strips are narrower than long
constexpr float kFadeShare = 0.25f;    // the last quarter of a life fades out
}  // namespace

void ConfettiBurst::fields(eng::Fields<ConfettiBurst> f) {
    Graphic::fields(f);
    f.add("sprite", &ConfettiBurst::sprite);
    f.add("palette", &ConfettiBurst::palette);
    f.add("count", &ConfettiBurst::count);
    f.add("direction", &ConfettiBurst::direction);
    f.add("spread", &ConfettiBurst::spread);
    f.add("speed", &ConfettiBurst::speed);
    f.add("gravity", &ConfettiBurst::gravity);
    f.add("drag", &ConfettiBurst::drag);
    f.add("lifetime", &ConfettiBurst::lifetime);
    f.add("size", &ConfettiBurst::size);
    f.add("spin", &ConfettiBurst::spin);
    f.add("flutter", &ConfettiBurst::flutter);
    f.add("seed", &ConfettiBurst::seed);
    f.method("Play", &ConfettiBurst::Play);
    f.method("Stop", &ConfettiBurst::Stop);
}

float ConfettiBurst::between(eng::Vec2 range) {
    return range.x + (range.y - range.x) * std::uniform_real_distribution<float>(0, 1)(random_);
}

void ConfettiBurst::Play() {
    // Seeding comes before the first draw. The order of the draws below matters as well: adding or
    // moving one changes the look of every seed.
    random_.seed(static_cast<unsigned>(seed));
    const eng::Rect area = eng::ui::nodeOf(*gameObject()).rect;
    // A negative count becomes 0. Pieces still in flight are dropped, so a second Play restarts
    // the burst instead of adding to it.
    pieces_.assign(static_cast<std::size_t>(std::max(count, 0)), Piece{});
    for (Piece& p : pieces_) {
        // Direction 90 with spread 30 gives 60 to 120 degrees; at exactly 90, speed 1000 becomes
        // the velocity (0, -1000), straight up.
        const float angle = (direction + between({-spread, spread})) * kDegrees;
        const float v = between(speed);
        p.position = {between({0, area.w}), between({0, area.h})};
        p.velocity = {std::cos(angle) * v, -std::sin(angle) * v};  // screen y grows downwards
        p.lifetime = between(lifetime);
        p.size = between(size);
        p.rotation = between({0, 360});
        p.spin = between(spin);
        p.phase = between({0, 6.2831853f});
        p.color = palette.empty() ? color : palette[random_() % palette.size()];
    }
}

void ConfettiBurst::Stop() { pieces_.clear(); }

void ConfettiBurst::Update() {
    const float dt = eng::Time::deltaTime();
    if (dt <= 0 || pieces_.empty()) return;
    // The floor of 0 lets a long frame stop a piece instead of reversing it: drag 1.2 keeps 0.98
    // at 1/60 s, but would give -0.2 at a full second.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Piece& p : pieces_) {
        p.age += dt;
        p.velocity = {p.velocity.x * keep, p.velocity.y * keep + gravity * dt};
        p.position = {p.position.x + p.velocity.x * dt, p.position.y + p.velocity.y * dt};
        p.rotation += p.spin * dt;
    }
    std::erase_if(pieces_, [](const Piece& p) { return p.age >= p.lifetime; });
}

void ConfettiBurst::populate(const eng::Rect& rect, eng::ui::UiMesh& out, eng::ui::FontLibrary&) {
    const bool textured = sprite && sprite->image && !sprite->image->empty();
    eng::Rect uv{0, 0, 1, 1};
    if (textured) {
        out.image = sprite->image;
        const float iw = static_cast<float>(sprite->image->width()), ih = static_cast<float>(sprite->image->height());
        // Pixels become shares of the image: a sprite 64 wide at x 128 of a 256 wide image gets x
        // 0.5 and width 0.25.
        uv = {sprite->rect.x / iw, sprite->rect.y / ih, sprite->rect.w / iw, sprite->rect.h / ih};
    }
    for (const Piece& p : pieces_) {
        const float left = p.lifetime - p.age;
        // A life of 2 s starts to fade with 0.5 s left; at 0.25 s left the alpha is halved.
        const float fade = std::clamp(left / (p.lifetime * kFadeShare), 0.0f, 1.0f);
        const float flip = std::cos(p.phase + p.age * flutter * 6.2831853f);
        // The floor of 0.15 keeps a sliver visible when the piece is edge-on: a strip of size 30
        // is 13.5 wide face-on and about 2 at its thinnest.
        const float halfW = 0.5f * p.size * (textured ? 1.0f : kStripAspect) * std::max(std::fabs(flip), 0.15f);
        const float halfH = 0.5f * p.size;
        const float c = std::cos(p.rotation * kDegrees), s = std::sin(p.rotation * kDegrees);
        const eng::Vec2 centre{rect.x + p.position.x, rect.y + p.position.y};
        auto corner = [&](float x, float y) { return eng::Vec2{centre.x + x * c - y * s, centre.y + x * s + y * c}; };
        eng::Color tint = p.color;
        tint.a *= fade;
        if (flip < 0 && !textured) tint = {tint.r * 0.8f, tint.g * 0.8f, tint.b * 0.8f, tint.a};  // the paper's back
        const int a = out.addVertex(corner(-halfW, -halfH), {uv.x, uv.y}, tint);
        const int b = out.addVertex(corner(halfW, -halfH), {uv.x + uv.w, uv.y}, tint);
        const int d = out.addVertex(corner(halfW, halfH), {uv.x + uv.w, uv.y + uv.h}, tint);
        const int e = out.addVertex(corner(-halfW, halfH), {uv.x, uv.y + uv.h}, tint);
        // Both triangles go round the quad in the same direction and share the diagonal from a to
        // d.
        out.addTriangle(a, b, d);
        out.addTriangle(a, d, e);
    }
}

}  // namespace glowcare
