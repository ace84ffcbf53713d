#pragma once
// The life of a task controller: when its task object is enabled it records where the holder
// stands (initPos) and slides it in to destPos (0.5 s, back ease-out), then prepares the task
// (onArrived); when the work is done it slides the holder back out (0.25 s, back ease-in) and, on
// arrival, reports to the level's LevelTasksManager. The holder is named per controller in data
// ("tool", "foam", "razorTool" ...), so each controller gives its own key to fields(). The tools a
// controller hands out are ControllerTools (controller_tool.h), which explains how a family is built.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/fields.h"
#include "engine/tween/ease.h"
#include "game/level/level_tasks_manager.h"

namespace glowcare {

/// What sets one controller's closing apart from the others'.
struct ControllerTraits {
    bool successHaptic = true;  // a few tasks close without one
};

class TaskController : public eng::Component {
public:
    static constexpr float kSlideInSeconds = 0.5f;
    static constexpr float kSlideOutSeconds = 0.25f;

    LevelTasksManager* tasksManager = nullptr;
    eng::Transform* holder = nullptr;
    eng::Vec2 initPos{};
    eng::Vec2 destPos{};

    /// The shared fields, the holder under `holderKey` (required).
    static void fields(eng::Fields<TaskController> f, const char* holderKey);

    void OnEnable() override;
    /// Waits `waitTime` seconds of game time on this controller, then acts (stops if it is disabled).
    void WaitAndAction(float waitTime, std::function<void()> action);

protected:
    explicit TaskController(ControllerTraits traits = {}) : traits_(traits) {}

    /// The closing most controllers share, run once however often it is asked for (an ungated tool
    /// asks after every release): onClosing, success haptic, slide-out, report.
    void close();
    /// What the controller does first as it closes (shows an emoji, hides a tutorial hand).
    virtual void onClosing() {}
    /// True the first time only: the guard of a controller that closes in its own way.
    bool closeOnce();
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
    ControllerTraits traits_;
    bool closing_ = false;
};

}  // namespace glowcare
