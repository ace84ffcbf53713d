/*
 * Moves a task's holder with tweens and chains each next stage to a tween's landing: slideIn leads
 * to onArrived, slideOut to report. The closing_ flag is never reset, so a controller closes once
 * in its lifetime, even if it is enabled again.
 */
#include "game/tools/task_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/level/wait_and_action.h"
#include "game/shell/haptic_manager.h"

namespace glowcare {

// The holder is a child of the task object that owns this controller, so the holder's tweens
// (bound to the holder) never outlive the controller their callbacks reach.

void TaskController::fields(eng::Fields<TaskController> f, const char* holderKey) {
    f.add("tasksManager", &TaskController::tasksManager);
    f.add(holderKey, &TaskController::holder, eng::Required);
    f.add("initPos", &TaskController::initPos);
    f.add("destPos", &TaskController::destPos);
}

void TaskController::OnEnable() {
    // Replaces any initPos from data, and has to be read before slideIn moves the holder, because
    // slideOut returns it there.
    if (holder) initPos = holder->position().xy();
    slideIn();
}

void TaskController::slideIn() {
    if (!holder) {
        eng::Log::error(gameObject()->path() + ": the task controller has no holder to slide in");
        return;
    }
    slide(holder, destPos, kSlideInSeconds, eng::Ease::OutBack, [this] { onArrived(); });
}

void TaskController::slideOut() {
    slide(holder, initPos, kSlideOutSeconds, eng::Ease::InBack, [this] { report(); });
}

void TaskController::slide(eng::Transform* target, eng::Vec2 to, float seconds, eng::Ease ease,
                           std::function<void()> then) {
    // With no target the next stage runs at once, so slideOut still reports without a holder. An
    // empty `then` would throw here. Tweened targets end at z 0.
    if (!target) return then();
    eng::tween::move(target, {to.x, to.y, 0}, seconds).ease(ease).onComplete(std::move(then));
}

bool TaskController::closeOnce() {
    if (closing_) return false;
    closing_ = true;
    return true;
}

void TaskController::close() {
    // Checked first so that a repeated request triggers no second onClosing, haptic or report.
    if (!closeOnce()) return;
    onClosing();
    if (traits_.successHaptic) playSuccessHaptic();
    slideOut();
}

void TaskController::bringHome(std::function<void()> then) {
    slide(holder, destPos, kSlideOutSeconds, eng::Ease::OutBack, std::move(then));
}

void TaskController::report() {
    if (tasksManager) tasksManager->OnTaskCompleted();
}

void TaskController::WaitAndAction(float waitTime, std::function<void()> action) {
    StartRoutine(waitAndAct(waitTime, std::move(action)));
}

}  // namespace glowcare
