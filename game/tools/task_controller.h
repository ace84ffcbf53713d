#pragma once
// The life of a task controller: when its task object is enabled it records where the holder
// stands (initPos) and slides it in to destPos (0.5 s, back ease-out), then prepares the task
// (onArrived); when the work is done it slides the holder back out (0.25 s, back ease-in) and, on
// arrival, reports to the level's LevelTasksManager. The holder is named per controller in data
// ("tool", "foam", "razorTool" ...), so each controller adds its own key.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/fields.h"
#include "engine/tween/ease.h"
#include "game/level/level_tasks_manager.h"

namespace glowcare {

class TaskController : public eng::Component {
public:
    static constexpr float kSlideInSeconds = 0.5f;
    static constexpr float kSlideOutSeconds = 0.25f;

    LevelTasksManager* tasksManager = nullptr;
    eng::Transform* holder = nullptr;
    eng::Vec2 initPos{};
    eng::Vec2 destPos{};

    static void fields(eng::Fields<TaskController> f) {
        f.add("tasksManager", &TaskController::tasksManager);
        f.add("initPos", &TaskController::initPos);
        f.add("destPos", &TaskController::destPos);
    }

    void OnEnable() override;
    /// Waits `waitTime` seconds of game time on this controller, then acts (stops if it is disabled).
    void WaitAndAction(float waitTime, std::function<void()> action);

protected:
    /// True the first time only: a named closing operation runs once, however often a tool that is
    /// already done calls it again (an ungated tool still checks after every release).
    bool closeOnce();
    /// The closing most controllers share: success haptic, slide-out, report.
    void closeWithHaptic();
    /// Slides the holder back to initPos and reports when it lands.
    void slideOut();
    /// Moves the holder back to destPos (0.25 s, back ease-out) and then `then`: brings home a tool
    /// that is still in the player's hand.
    void bringHome(std::function<void()> then);
    /// LevelTasksManager.OnTaskCompleted(), when there is a manager.
    void report();
    /// Slides the holder in from where it stands to destPos, then onArrived.
    void slideIn();
    /// Moves `target` to `to` and then acts; a missing target acts at once.
    void slide(eng::Transform* target, eng::Vec2 to, float seconds, eng::Ease ease, std::function<void()> then);
    /// The task's preparation once the holder is in place.
    virtual void onArrived() {}

private:
    bool closing_ = false;
};

}  // namespace glowcare
