#pragma once
// Staging components that sit in a task slot of a level: each plays its short show when its task
// is activated and then reports to the sequencer (nothing is reported without one).
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/data/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_surface.h"
#include "game/level/level_tasks_manager.h"

namespace glowcare {

/// The closing look: after a pause the full picture of the chosen variant replaces the close-up.
class LevelEnding : public eng::Component {
public:
    static constexpr float kBeforeLook = 2, kAfterLook = 2.5f;

    LevelTasksManager* tasksManager = nullptr;
    eng::GameObject* otherSprites = nullptr;
    eng::GameObject* zoomedGirl = nullptr;
    std::vector<eng::GameObject*> fullGirl;  // one per look variant

    void OnEnable() override { StartRoutine(show()); }

    static void fields(eng::Fields<LevelEnding> f);

private:
    eng::Routine show();
};

/// The new face: a smile and the new beard and ponytail fade in while the old ones fade out.
class FinalLook : public eng::Component {
public:
    static constexpr float kFadeSeconds = 1.5f;

    LevelTasksManager* taskManager = nullptr;
    eng::SpriteRenderer* smileyFace = nullptr;
    eng::SpriteRenderer* oldBeard = nullptr;
    eng::SpriteRenderer* oldPoney = nullptr;
    eng::SpriteRenderer* newBeard = nullptr;
    eng::SpriteRenderer* newPoney = nullptr;

    void Start() override;

    static void fields(eng::Fields<FinalLook> f);
};

/// Between two tasks on the same surfaces: the lamp plays, then every surface is untouched again.
class GenieLamp : public eng::Component {
public:
    LevelTasksManager* tasksManager = nullptr;
    eng::Animator* anim = nullptr;
    std::vector<eng::ScratchSurface*> scratchCards;
    float animDuration = 1;

    void OnEnable() override;

    static void fields(eng::Fields<GenieLamp> f);
};

}  // namespace glowcare
