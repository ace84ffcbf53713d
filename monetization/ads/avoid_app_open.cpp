/*
 * Polls for a pointer press each frame until the first one, then switches its object off.
 */
#include "monetization/ads/avoid_app_open.h"

#include "engine/core/world.h"
#include "engine/input/pointer.h"
#include "monetization/ads/ads_manager.h"

namespace ov {

void AvoidAppOpen::fields(eng::Fields<AvoidAppOpen>) {}

void AvoidAppOpen::Start() {
    // The flag is static and outlives each instance, so a screen started after that touch switches
    // itself off at once.
    if (!flag) gameObject()->SetActive(false);
}

void AvoidAppOpen::Update() {
    if (!flag) return;
    const eng::PointerDevice* pointer = gameObject()->world()->system<eng::PointerDevice>();
    if (!pointer || !pointer->pressedThisFrame()) return;
    flag = false;
    gameObject()->SetActive(false);
    AdsManager::ShowAppOpenOnLoad(false);
}

}  // namespace ov
