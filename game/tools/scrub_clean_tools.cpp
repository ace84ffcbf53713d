#include "game/tools/scrub_clean_tools.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/tools/scrub_progress.h"

namespace glowcare {

// --- EraserDrag

void EraserDrag::setAnimator(bool on) {
    if (!haveAnim) return;
    if (auto* animator = GetComponent<eng::Animator>()) animator->setEnabled(on);
}

// --- HairTowelDrag

const char* HairTowelDrag::missingReference() const {
    return firstMissing({{"controller", controller}, {"water", water}});
}

void HairTowelDrag::onReturned() {
    if (finishWhenPast(*this, {water}, kThreshold)) controller->HairDryed();
}

// --- DustSuckerDrag

void DustSuckerDrag::onDragFrame() {
    if (!dust) return;
    eng::Transform* t = dust->transform();
    eng::Vec3 p = t->localPosition();
    p.y = dustInitPos + (dustDestPos - dustInitPos) * eng::clamp01(scratchManager->erased());
    t->setLocalPosition(p);
}

// --- ShavingRazor

const char* ShavingRazor::missingReference() const {
    return firstMissing({{"controller", controller}, {"shavingFoam", shavingFoam}, {"beardHairs", beardHairs}});
}

void ShavingRazor::onReturned() {
    if (finishWhenPast(*this, {shavingFoam, beardHairs}, kThreshold)) controller->Shaved();
}

// --- WiperDrag

const char* WiperDrag::missingReference() const {
    return firstMissing({{"controller", controller}, {"shampoFoam", shampoFoam}, {"water", water}, {"dust", dust}});
}

void WiperDrag::onReturned() {
    if (finishWhenPast(*this, {shampoFoam, water, dust}, kThreshold)) controller->CleanCarpet();
}

// --- ShowerShampoRemoveDrag

const char* ShowerShampoRemoveDrag::missingReference() const {
    return firstMissing({{"controller", controller}, {"shampoFoam", shampoFoam}, {"dandruff", dandruff}});
}

void ShowerShampoRemoveDrag::onReturned() {
    // Unlike the other tools, the shower is not locked by its check.
    if (!allPast({shampoFoam, dandruff}, kThreshold)) return;
    fillAll({shampoFoam, dandruff});
    controller->DandruffClear();
}

// --- CottonBudDrag

const char* CottonBudDrag::missingReference() const {
    return firstMissing({{"controller", controller}, {"dirt1", dirt1}, {"dirt2", dirt2}});
}

void CottonBudDrag::Start() {
    DragTool::Start();
    onDirt1 = true;
    onDirt2 = false;
    if (dirt1) dirt1->gameObject()->SetActive(true);
    if (dirt2) dirt2->gameObject()->SetActive(false);
}

void CottonBudDrag::onDragFrame() {
    if (onDirt1) followProgress(dirtyBud1, dirt1);
    if (onDirt2) followProgress(dirtyBud2, dirt2);
}

void CottonBudDrag::onReturned() {
    if (onDirt1) {
        followProgress(dirtyBud1, dirt1, kBudFollowSeconds);
        if (!allPast({dirt1}, kThreshold)) return;
        dirt1->fillInstantly();
        eng::tween::rotate(transform(), kTurnedDegrees, kTurnSeconds);
        dirt1->gameObject()->SetActive(false);
        dirt2->gameObject()->SetActive(true);
        onDirt1 = false;
        onDirt2 = true;
    } else if (onDirt2) {
        followProgress(dirtyBud2, dirt2, kBudFollowSeconds);
        if (!allPast({dirt2}, kThreshold)) return;
        dirt2->fillInstantly();
        canDrag = false;
        controller->OnCleanComplete();
    }
}

}  // namespace glowcare
