/*
 * Plays a staggered burst of UI coins that fly from a random point near the spawn area to the
 * target. PlayCoinRewardAnimation starts a routine that takes a coin from the pool at each due
 * time and hands it to launch, whose tween moves the coin and returns it to the pool on landing.
 * Positions are worked out in screen space and converted to the coin's parent on each tween
 * update.
 */
#include "game/shell/coins_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/catmull_rom.h"
#include "engine/tween/tween.h"
#include "game/shell/audio_manager.h"

namespace glowcare {
namespace {

constexpr int kPathSamplesPerSegment = 10;

// A missing rect gives (0, 0), so the coins then start from or fly to the screen's origin.
eng::Vec2 screenPoint(const eng::ui::RectTransform* rect) { return rect ? rect->screenCenter() : eng::Vec2{}; }

/// The anchored position that puts a top-left-anchored element's pivot on `screen`.
eng::Vec2 anchoredAt(const eng::GameObject& element, eng::Vec2 screen) {
    const eng::GameObject* parent = element.parentObject();
    eng::ui::UiNode node = parent ? eng::ui::nodeOf(*parent) : eng::ui::screenNode();
    // Undoing the parent's screen transform gives a point in the parent's space; subtracting the
    // rect's origin makes it an offset from the corner the coin is anchored to.
    return node.toScreen.inverse().apply(screen) - eng::Vec2{node.rect.x, node.rect.y};
}

}  // namespace

void CoinsAnimation::fields(eng::Fields<CoinsAnimation> f) {
    f.add("mainCanvas", &CoinsAnimation::mainCanvas);
    f.add("coinTarget", &CoinsAnimation::coinTarget);
    f.add("coinSpawnArea", &CoinsAnimation::coinSpawnArea);
    f.add("coinPrefab", &CoinsAnimation::coinPrefab);
    f.add("coinsPerBurst", &CoinsAnimation::coinsPerBurst);
    f.add("spawnRadius", &CoinsAnimation::spawnRadius);
    f.add("flyDuration", &CoinsAnimation::flyDuration);
    f.add("spawnInterval", &CoinsAnimation::spawnInterval);
    f.add("flyEase", &CoinsAnimation::flyEase);
    f.add("arcOffset", &CoinsAnimation::arcOffset);
    f.add("poolSize", &CoinsAnimation::poolSize);
    f.method("PlayCoinRewardAnimation", &CoinsAnimation::PlayCoinRewardAnimation);
}

void CoinsAnimation::Awake() {
    for (int i = 0; i < poolSize; ++i)
        if (eng::GameObject* coin = createCoin()) ReturnToPool(coin);
}

eng::GameObject* CoinsAnimation::createCoin() {
    if (!coinPrefab) {
        eng::Log::error("CoinsAnimation on '" + gameObject()->path() + "' has no coinPrefab");
        return nullptr;
    }
    // Every coin, pooled at wake or made when bursts overlap, flies under the same parent.
    eng::GameObject* coin = eng::Instantiate(*coinPrefab, mainCanvas ? mainCanvas->transform() : transform());
    if (!coin) return nullptr;
    auto* rect = coin->GetComponent<eng::ui::RectTransform>();
    if (!rect) rect = coin->AddComponent<eng::ui::RectTransform>();
    // anchoredAt measures from the parent's top-left corner, so both anchors are forced there
    // whatever the prefab says.
    rect->anchorMin = rect->anchorMax = {0, 0};
    ++created_;
    return coin;
}

eng::GameObject* CoinsAnimation::GetFromPool() {
    eng::GameObject* coin = nullptr;
    // Coins are reused oldest first. When all are in flight a new one is made, and since landing
    // coins are queued rather than destroyed, the pool can grow past poolSize.
    if (!pool.empty()) {
        coin = pool.front();
        pool.pop_front();
    } else {
        coin = createCoin();
    }
    if (coin) coin->SetActive(true);
    return coin;
}

// Hand a coin back once per flight: there is no duplicate check, and a coin queued twice would be
// given to two flights at once.
void CoinsAnimation::ReturnToPool(eng::GameObject* coin) {
    if (!coin) return;
    coin->SetActive(false);
    pool.push_back(coin);
}

void CoinsAnimation::PlayCoinRewardAnimation(int rewardAmount) {
    // The reward caps the count: with coinsPerBurst 10, a reward of 3 sends 3 coins and a reward
    // of 500 sends 10. Zero or less sends none.
    StartRoutine(burst(std::min(coinsPerBurst, rewardAmount)));
}

eng::Routine CoinsAnimation::burst(int count) {
    // Each coin keeps its place in the schedule, so waits that end on a frame boundary do not add up.
    const double start = eng::Time::timeAsDouble();
    for (int i = 0; i < count; ++i) {
        // With an interval of 0.05, coin 3 is due 0.15 s after the start. The microsecond taken
        // off lets a frame that lands on the due time count despite rounding.
        const double due = start + i * static_cast<double>(spawnInterval) - 1e-6;
        if (i > 0) co_await eng::until([due] { return eng::Time::timeAsDouble() >= due; });
        if (eng::GameObject* coin = GetFromPool()) launch(coin);
    }
}

void CoinsAnimation::launch(eng::GameObject* coin) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // The square root spreads the coins evenly over the disc: a draw of 0.25 gives half the
    // radius, and that inner half holds a quarter of the area. Without it they would crowd the
    // centre.
    const float radius = std::sqrt(unit(random_)) * spawnRadius;
    const float angle = unit(random_) * 2.0f * std::numbers::pi_v<float>;
    const eng::Vec2 start = screenPoint(coinSpawnArea) + eng::Vec2{std::cos(angle), std::sin(angle)} * radius;
    const eng::Vec2 end = screenPoint(coinTarget);
    // The screen's y runs down, so a lift is a smaller y.
    const eng::Vec2 middle = (start + end) * 0.5f + eng::Vec2{arcOffset.x, -arcOffset.y};

    auto* rect = coin->GetComponent<eng::ui::RectTransform>();
    rect->anchoredPosition = anchoredAt(*coin, start);
    // The last flight left a pooled coin at half scale, so it is reset before the new shrink
    // starts.
    coin->transform()->setLocalScale({1, 1, 1});

    auto path = std::make_shared<eng::CatmullRomPath>();
    const eng::Vec3 points[] = {start, middle, end};
    path->build(points, kPathSamplesPerSegment);
    eng::tween::to([] { return 0.0f; },
                   [coin, rect, path](float t) { rect->anchoredPosition = anchoredAt(*coin, path->at(t).xy()); }, 1.0f,
                   flyDuration)
        .ease(flyEase)
        .target(coin)
        .onComplete([this, coin] {
            if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFXOneShot(ClipType::Coins);
            ReturnToPool(coin);
        });
    eng::tween::scale(coin->transform(), 0.5f, flyDuration).ease(flyEase);
}

}  // namespace glowcare
