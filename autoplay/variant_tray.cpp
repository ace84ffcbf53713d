#include "autoplay/variant_tray.h"

#include <optional>
#include <vector>

#include "autoplay/finger.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tween.h"
#include "engine/ui/find_clickable.h"
#include "game/tools/variant_choice.h"

namespace glowcare::autoplay {
namespace {

constexpr float kAdComesUpSeconds = 4;  // a rewarded ad that has not shown by then is not coming
constexpr float kWatchSeconds = 4;      // after the close button appears, to the end of the ad
constexpr float kLookSeconds = 0.3f;    // between two taps

eng::Vec3 centreOf(const RewardedItems& v) {
    if (auto* c = v.GetComponent<eng::Collider2D>(); c && c->inSimulation()) return {c->bounds().center(), 0};
    return v.transform()->position();
}

void tap(Finger& finger, const RewardedItems& v) {
    finger.press(centreOf(v));
    finger.release();
    finger.wait(kLookSeconds);
}

/// Watches the rewarded ad that is coming up to its end and closes it; false when none came up.
bool watchRewardedAd(Finger& finger) {
    std::optional<eng::Vec2> close;
    eng::World& world = finger.world();
    if (!finger.waitUntil(
            [&] { return (close = eng::ui::findClickable(world, "RewardedAdClose", nullptr)).has_value(); },
            kAdComesUpSeconds))
        return false;
    finger.wait(kWatchSeconds);
    close = eng::ui::findClickable(world, "RewardedAdClose", nullptr);
    if (close) finger.tapScreen(*close);
    finger.wait(kLookSeconds);
    return true;
}

}  // namespace

bool chooseVariant(Finger& finger, eng::GameObject& task, bool rewarded) {
    auto* tray = task.GetComponent<RewardedItemsManager>();
    if (!tray || !tray->holder || eng::tween::isTweening(tray->holder->gameObject())) return false;
    const RewardedItems *free = nullptr, *badged = nullptr;
    for (const RewardedItems* v : tray->Items) {
        if (!v || !v->canSelect || !v->gameObject()->activeInHierarchy()) continue;
        if (v->isLocked && !badged) badged = v;
        if (!v->isLocked && !free) free = v;
    }
    if (!free && !badged) return false;
    if (rewarded && badged) {
        tap(finger, *badged);
        if (watchRewardedAd(finger) && !badged->canSelect) return true;
    }
    if (free) tap(finger, *free);
    return true;
}

}  // namespace glowcare::autoplay
