#include "game/tools/task_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/level/wait_and_action.h"
#include "game/shell/haptic_manager.h"

namespace glowcare {

// The holder is a child of the task object that owns this controller, so the holder's tweens
// (bound to the holder) never outlive the controller their callbacks reach.

void TaskController::OnEnable() {
    if (holder) initPos = holder->position().xy();
    slideIn();
}

void TaskController::slideIn() {
    if (!holder) {
        eng::Log::error(gameObject()->path() + ": the task controller has no holder to slide in");
        return;
    }
    eng::tween::move(holder, {destPos.x, destPos.y, 0}, kSlideInSeconds)
        .ease(eng::Ease::OutBack)
        .onComplete([this] { onArrived(); });
}

void TaskController::slideOut() {
    if (!holder) return report();
    eng::tween::move(holder, {initPos.x, initPos.y, 0}, kSlideOutSeconds)
        .ease(eng::Ease::InBack)
        .onComplete([this] { report(); });
}

bool TaskController::closeOnce() {
    if (closing_) return false;
    closing_ = true;
    return true;
}

void TaskController::closeWithHaptic() {
    if (auto* haptics = HapticManager::Instance()) haptics->PlaySuccesHaptics();
    slideOut();
}

void TaskController::bringHome(std::function<void()> then) {
    if (!holder) return then();
    eng::tween::move(holder, {destPos.x, destPos.y, 0}, kSlideOutSeconds)
        .ease(eng::Ease::OutBack)
        .onComplete(std::move(then));
}

void TaskController::report() {
    if (tasksManager) tasksManager->OnTaskCompleted();
}

void TaskController::WaitAndAction(float waitTime, std::function<void()> action) {
    StartRoutine(waitAndAct(waitTime, std::move(action)));
}

}  // namespace glowcare
