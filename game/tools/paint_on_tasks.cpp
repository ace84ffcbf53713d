/*
 * Runs the paint-on tasks from the hidden layer to the report. OnEnable hides the layer, onArrived
 * readies the surface, and the tool then calls the controller's completion method. That method
 * either uses the base's close() or passes closeOnce, starts a fade and sends the holder away at
 * the same time. In the second case the report hangs on the end of the fade, not on the slide-out.
 */
#include "game/tools/paint_on_tasks.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/shell/haptic_manager.h"
#include "game/tools/paint_surface.h"

namespace glowcare {
namespace {

// Replaces the whole colour, tint included, and skips a sprite that is not set.
void paint(eng::SpriteRenderer* sprite, eng::Color c) {
    if (sprite) sprite->color = c;
}

}  // namespace

// --- PaintController

void PaintController::OnEnable() {
    // Hidden before the base's OnEnable starts the task, so that old paint is not seen during the
    // slide-in.
    hideLayer(layer());
    TaskController::OnEnable();
}

void PaintController::onArrived() { prepareForPainting(*scratchManager, layer()); }

void PaintController::startClosingFade(std::function<void(eng::Color)> apply, std::function<void()> then) {
    StartRoutine(closingFade(std::move(apply), std::move(then)));
}

// The callbacks are taken by value and so live in the coroutine's own frame, which outlasts the
// caller. From alpha 1, steps of 0.05 every 0.05 s take about 20 steps, or 1 s. Without a layer
// the fade starts from transparent white, and `then` still runs, so the task can still report.
eng::Routine PaintController::closingFade(std::function<void(eng::Color)> apply, std::function<void()> then) {
    eng::SpriteRenderer* sprite = layer();
    co_await colorStepFade(sprite ? sprite->color : eng::Color{1, 1, 1, 0}, kFadeStep, std::move(apply));
    then();
}

void PaintController::leaveWithoutReport(float seconds) {
    // The callback is empty on purpose: reporting here as well would report the task twice.
    slide(holder, initPos, seconds, eng::Ease::InBack, [] {});
}

// --- UlcerRemover

void UlcerRemover::fields(eng::Fields<UlcerRemover> f) {
    TaskController::fields(f, "creamTool");
    f.add("scratchManager", &UlcerRemover::scratchManager, eng::Required);
    f.add("creamLayer", &UlcerRemover::creamLayer);
    f.add("ulcer", &UlcerRemover::ulcer);
    f.add("tutorial", &UlcerRemover::tutorial);
    f.method("OnCompleterCreaming", &UlcerRemover::OnCompleterCreaming);
}

// The base call comes first, so the surface is ready before the tutorial invites the player to
// paint.
void UlcerRemover::onArrived() {
    PaintController::onArrived();
    eng::SetActive(tutorial, true);
}

// The haptic plays at once, while the fade is still running; only the report waits for its end.
void UlcerRemover::OnCompleterCreaming() {
    if (!closeOnce()) return;
    eng::SetActive(tutorial, false);
    startClosingFade(
        [this](eng::Color c) {
            // The ulcer is given the cream's colour as well as its alpha, since both take the same
            // value.
            paint(creamLayer, c);
            paint(ulcer, c);
        },
        [this] { report(); });
    playSuccessHaptic();
    leaveWithoutReport(kSlideInSeconds);
}

// --- SerumController

void SerumController::fields(eng::Fields<SerumController> f) {
    TaskController::fields(f, "serumTool");
    f.add("scratchManager", &SerumController::scratchManager, eng::Required);
    f.add("serumLayer", &SerumController::serumLayer);
    f.add("wound", &SerumController::wound);
    f.add("finalBellyButton", &SerumController::finalBellyButton);
    f.add("tutorial", &SerumController::tutorial);
    f.method("OnCompleterCreaming", &SerumController::OnCompleterCreaming);
}

void SerumController::onArrived() {
    PaintController::onArrived();
    eng::SetActive(tutorial, true);
}

void SerumController::OnCompleterCreaming() {
    if (!closeOnce()) return;
    eng::SetActive(tutorial, false);
    startClosingFade(
        [this](eng::Color c) {
            paint(serumLayer, c);
            paint(wound, c);
            // Only the alpha is written, so the navel keeps its own tint: with the serum at 0.3 it
            // stands at 0.7.
            if (finalBellyButton) finalBellyButton->color.a = 1 - c.a;
        },
        [this] {
            playSuccessHaptic();
            report();
        });
    leaveWithoutReport(kSlideOutSeconds);
}

// --- MakeupManager, MulMakeupManager

void MakeupManager::fields(eng::Fields<MakeupManager> f) {
    f.add("scratchManager", &MakeupManager::scratchManager, eng::Required);
    TaskController::fields(f, "makeupTool");
    f.add("makeupLayer", &MakeupManager::makeupLayer);
    f.add("hint", &MakeupManager::hint);
    f.add("additionalTask", &MakeupManager::additionalTask);
    f.method("MakeUpComplete", &MakeupManager::MakeUpComplete);
}

void MakeupManager::onArrived() {
    PaintController::onArrived();
    eng::SetActive(hint, true);
}

// The closing extras for MakeUpComplete, which itself only calls close().
void MakeupManager::onClosing() {
    additionalTask.Invoke();
    eng::SetActive(hint, false);
}

// Adds nothing, so its data uses the same names as MakeupManager's.
void MulMakeupManager::fields(eng::Fields<MulMakeupManager> f) { MakeupManager::fields(f); }

// --- SprayController

void SprayController::fields(eng::Fields<SprayController> f) {
    f.add("scratchManager", &SprayController::scratchManager, eng::Required);
    TaskController::fields(f, "spray");
    f.add("waterFx", &SprayController::waterFx);
    f.add("additionalTask", &SprayController::additionalTask);
    f.method("OnSprayComplete", &SprayController::OnSprayComplete);
}

// additionalTask is raised after the closeOnce guard, so a repeated completion does not raise it
// again, and before the fade, so its listeners run while the water is still visible.
void SprayController::OnSprayComplete() {
    if (!closeOnce()) return;
    additionalTask.Invoke();
    startClosingFade([this](eng::Color c) { paint(waterFx, c); },
                     [this] {
                         playSuccessHaptic();
                         report();
                     });
    leaveWithoutReport(kSlideOutSeconds);
}

// --- ShowerManager, ShavingFoam

void ShowerManager::fields(eng::Fields<ShowerManager> f) {
    f.add("scratchManager", &ShowerManager::scratchManager, eng::Required);
    TaskController::fields(f, "shower");
    f.add("waterFx", &ShowerManager::waterFx);
    f.method("ShowerCompleted", &ShowerManager::ShowerCompleted);
}

void ShavingFoam::fields(eng::Fields<ShavingFoam> f) {
    f.add("scratchManager", &ShavingFoam::scratchManager, eng::Required);
    TaskController::fields(f, "spray");
    f.add("shaveFoam", &ShavingFoam::shaveFoam);
    f.method("OnFoamComplete", &ShavingFoam::OnFoamComplete);
}

}  // namespace glowcare
