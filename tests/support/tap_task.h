#pragma once
// A task done by one tap on its target (the object's collider): the stand-in task of the test
// levels (tests/data/levels), which play the level flow without the drag tools. It reports after a closing delay, as
// every task controller does, so the report lands outside the sequencer's ready window.
#include "engine/core/component.h"
#include "engine/data/fields.h"
#include "game/level/level_tasks_manager.h"

namespace testing_support {

class TapTask : public eng::Component {
public:
    glowcare::LevelTasksManager* tasksManager = nullptr;
    float closeDelay = 0.6f;
    bool done = false;

    void OnPointerUp(const eng::PointerEventData&) override;

    static void fields(eng::Fields<TapTask> f);
};

}  // namespace testing_support
