/*
 * Turns world positions into presses, moves and releases on the engine's pointer and runs a frame
 * after each, so the game can react to every step. press and tapScreen call closeAds first;
 * closeAds itself uses the private tap, because tapScreen would call it again. at_ and down_
 * follow press, drag and release, while taps leave them unchanged.
 */
#include "autoplay/finger.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/world.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/ui/find_clickable.h"

namespace glowcare::autoplay {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
/// Longer than any ad keeps its close button back.
constexpr float kAdCloseWaitSeconds = 10;

/// The ad libraries' full-screen ads, each with the button that closes it.
struct FullScreenAd {
    const char* root;
    const char* close;
};
constexpr FullScreenAd kFullScreenAds[] = {
    {"AppOpenAd", "AppOpenAdClose"}, {"InterstitialAd", "InterstitialAdClose"}, {"RewardedAd", "RewardedAdClose"}};

eng::Vec2 screenOf(eng::Vec3 world) {
    eng::Camera* camera = eng::Camera::main();
    return camera ? camera->WorldToScreenPoint(world) : eng::Vec2{};
}

}  // namespace

void Finger::press(eng::Vec3 world) {
    closeAds();
    at_ = world;
    down_ = true;
    world_.require<eng::PointerDevice>().press(screenOf(world));
    frame_();
}

void Finger::moveFinger(eng::Vec3 world) {
    at_ = world;
    world_.require<eng::PointerDevice>().move(screenOf(world));
    frame_();
}

void Finger::dragTo(eng::Vec3 world) {
    // Copied because moveFinger overwrites at_ on each step.
    eng::Vec3 from = at_;
    float distance = eng::Vec3::distance(from, world);
    // At 14 units a second a frame covers about 0.233 units, so a drag of 1 unit takes 5 steps.
    // The minimum of one makes a drag to the same spot still send a move and run a frame.
    int steps = std::max(1, static_cast<int>(std::ceil(distance / (kSpeed * kFrameSeconds))));
    for (int i = 1; i <= steps; ++i)
        moveFinger(eng::Vec3::lerp(from, world, static_cast<float>(i) / static_cast<float>(steps)));
}

void Finger::release() {
    down_ = false;
    world_.require<eng::PointerDevice>().release();
    frame_();
}

void Finger::tapScreen(eng::Vec2 screen) {
    closeAds();
    tap(screen);
}

void Finger::closeAds() {
    for (const FullScreenAd& ad : kFullScreenAds) {
        eng::GameObject* shown = world_.Find(ad.root);
        if (!shown || !shown->activeInHierarchy()) continue;
        std::optional<eng::Vec2> close;
        waitUntil([&] { return (close = eng::ui::findClickable(world_, ad.close, nullptr)).has_value(); },
                  kAdCloseWaitSeconds);
        // An ad whose button does not become clickable in time is left up.
        if (close) tap(*close);
    }
}

void Finger::tap(eng::Vec2 screen) {
    auto& pointer = world_.require<eng::PointerDevice>();
    pointer.press(screen);
    frame_();
    pointer.release();
    frame_();
}

void Finger::wait(float seconds) {
    int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrameSeconds)));
    for (int i = 0; i < frames; ++i) frame_();
}

// Tests before each frame and once after the last, so a condition that already holds costs no
// frame.
bool Finger::waitUntil(const std::function<bool()>& done, float seconds) {
    int frames = static_cast<int>(std::lround(seconds / kFrameSeconds));
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        frame_();
    }
    return done();
}

}  // namespace glowcare::autoplay
