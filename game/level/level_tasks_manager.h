#pragma once
// Runs a Skincare level's tasks one after another. The task contract: a task is an object of
// AllTasks, inactive until its turn; activating it starts its controller, which calls
// OnTaskCompleted() once when the work is done. A report less than 0.5 s after the task was
// activated does not advance the sequence. After the last task the countdown stops, the level
// sparkles and the win screen follows 3 s later; past half of the tasks the level's single ad break
// may be asked for.
#include <functional>
#include <vector>

#include "engine/anim/particles.h"
#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace glowcare {

class LevelTasksManager : public eng::Component {
public:
    static constexpr float kReadyWindow = 0.5f;
    static constexpr float kFinaleSeconds = 3;

    std::vector<eng::GameObject*> AllTasks;
    int totalTasks = 0;
    int currentTaskIndex = 0;
    eng::ParticleSystem* CleanParticles = nullptr;
    bool canActivateNextTask = true;
    int LevelToDisplay = 0;

    void Start() override;
    void ActivateTask(int taskIndex);
    void DeActivateAll();
    void OnTaskCompleted();
    /// Reads the ad-break threshold and the ad priority once GameAnalytics has its remote values.
    eng::Routine FetchGAValues();
    void WaitAndAction(float waitTime, std::function<void()> action);

    static void fields(eng::Fields<LevelTasksManager> f);

private:
    void finishLevel();
    bool finished_ = false;
};

}  // namespace glowcare
