/*
 * Runs three painting tasks (acne cream, balm and nail shiner) whose tool arrives in a container.
 * ContainerController gives them a common start: the layer is hidden on enabling, then on arrival
 * it is prepared and toolOut() releases the task's own tool. Acne cream and balm each close with
 * their own fade, started behind closeOnce() so that a repeated signal does nothing; the nail
 * shiner only adds its emoji to the closing.
 */
#include "game/tools/container_paint_tasks.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/shell/haptic_manager.h"
#include "game/tools/container_paint_tools.h"
#include "game/tools/paint_surface.h"

namespace glowcare {

// --- ContainerController

void ContainerController::OnEnable() {
    // The layer is hidden before the base class begins the task, so it is not seen unprepared.
    hideLayer(layer());
    TaskController::OnEnable();
}

void ContainerController::onArrived() {
    // The surface is prepared before the tool comes out, so there is something ready to paint on
    // when it does.
    prepareForPainting(*scratchManager, layer());
    toolOut();
}

// --- AcneCreamManager

void AcneCreamManager::fields(eng::Fields<AcneCreamManager> f) {
    f.add("scratchManager", &AcneCreamManager::scratchManager, eng::Required);
    TaskController::fields(f, "acneCreamBoxParent");
    f.add("stickDrag", &AcneCreamManager::stickDrag, eng::Required);
    f.add("acneLayer", &AcneCreamManager::acneLayer);
    f.add("ances", &AcneCreamManager::ances);
    f.add("emoji", &AcneCreamManager::emoji);
    f.method("RemoveAcne", &AcneCreamManager::RemoveAcne);
}

void AcneCreamManager::toolOut() { stickDrag->OnReachDestination(); }

void AcneCreamManager::RemoveAcne() {
    if (!closeOnce()) return;
    playSuccessHaptic();
    eng::SetActive(emoji, true);
    StartRoutine(closing());
}

eng::Routine AcneCreamManager::closing() {
    // One colour drives the whole fade: each step's value, tint included, is copied from the
    // layer's fade to every sprite in ances.
    co_await colorStepFade(acneLayer ? acneLayer->color : eng::Color{1, 1, 1, 0}, kFadeStep, [this](eng::Color c) {
        if (acneLayer) acneLayer->color = c;
        for (eng::SpriteRenderer* s : ances)
            if (s) s->color = c;
    });
    co_await eng::seconds(kOffDelay);
    // Objects are switched off only after the fade and the delay, and the container leaves last.
    if (acneLayer) acneLayer->gameObject()->SetActive(false);
    for (eng::SpriteRenderer* s : ances)
        if (s) s->gameObject()->SetActive(false);
    slideOut();
}

// --- BalmController

void BalmController::fields(eng::Fields<BalmController> f) {
    TaskController::fields(f, "balmBox");
    f.add("scratchManager", &BalmController::scratchManager, eng::Required);
    f.add("balmTool", &BalmController::balmTool, eng::Required);
    f.add("balmLayer", &BalmController::balmLayer);
    f.add("afterBalm", &BalmController::afterBalm);
    f.add("emoji", &BalmController::emoji);
    f.add("showEmoji", &BalmController::showEmoji);
    f.method("OnBalmFill", &BalmController::OnBalmFill);
}

void BalmController::toolOut() { balmTool->OnReachDestination(); }

void BalmController::OnBalmFill() {
    if (!closeOnce()) return;
    playSuccessHaptic();
    if (afterBalm) {
        afterBalm->gameObject()->SetActive(true);
        // Alpha 0 keeps the finished look from popping in; crossFade() raises it, and reads this
        // colour as its base, so it must be set before the routine starts.
        afterBalm->color = {1, 1, 1, 0};
    }
    if (showEmoji) eng::SetActive(emoji, true);
    StartRoutine(crossFade());
    // The container leaves while the fade is still running. Its end callback is empty because
    // crossFade() does the reporting.
    slide(holder, initPos, kSlideOutSeconds, eng::Ease::InBack, [] {});
}

eng::Routine BalmController::crossFade() {
    const eng::Color after = afterBalm ? afterBalm->color : eng::Color{};
    // Clamping matters for the second sprite: a last step of -0.05 would otherwise give it an
    // alpha of 1.05.
    co_await colorStepFade(
        balmLayer ? balmLayer->color : eng::Color{1, 1, 1, 0}, kFadeStep,
        [this, after](eng::Color c) {
            if (balmLayer) balmLayer->color = c;
            // The two alphas add up to 1: with the balm layer at 0.75 the finished look is at
            // 0.25.
            if (afterBalm) afterBalm->color = after.withAlpha(1 - c.a);
        },
        /*clampAtZero*/ true);
    report();
}

// --- NailShinerController

void NailShinerController::fields(eng::Fields<NailShinerController> f) {
    f.add("scratchManager", &NailShinerController::scratchManager, eng::Required);
    TaskController::fields(f, "polishParent");
    f.add("shinerDrag", &NailShinerController::shinerDrag, eng::Required);
    f.add("shine", &NailShinerController::shine);
    f.add("emoji", &NailShinerController::emoji);
    f.add("showEmoji", &NailShinerController::showEmoji);
    f.method("OnPaintCompleted", &NailShinerController::OnPaintCompleted);
}

void NailShinerController::toolOut() { shinerDrag->OnReachDestination(); }

void NailShinerController::onClosing() {
    // Unlike in the acne cream task, the emoji depends on the showEmoji flag.
    if (showEmoji) eng::SetActive(emoji, true);
}

}  // namespace glowcare
