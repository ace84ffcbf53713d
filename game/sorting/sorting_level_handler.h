#pragma once
// The controller inside a Sorting level: counts the objects put in their places, moves the HUD's
// progress bar, and once every object is placed stops the countdown, celebrates and, 3 s later,
// hands the level to the win flow. Failure (the countdown running out) is the HUD's alone.
#include <unordered_set>
#include <vector>

#include "engine/anim/particles.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/data/fields.h"
#include "game/sorting/drag_obj.h"

namespace glowcare {

class SortingLevelHandler : public eng::Component {
public:
    static constexpr float kBurstSeconds = 1;
    static constexpr float kFinaleSeconds = 3;

    std::vector<DragObj*> draggableObjects;
    eng::ParticleSystem* onPlacedParticles = nullptr;
    eng::ParticleSystem* CleanParticles = nullptr;
    int placedObjCount = 0;

    void OnEnable() override;
    void OnDisable() override;

    void HandleObjectPlaced(DragObj* obj);
    void UpdateProgressUI();
    bool AllObjectsPlaced() const;
    void LevelComplete();

    static void fields(eng::Fields<SortingLevelHandler> f);

private:
    eng::Routine hideBurstLater();
    eng::Routine finishLater();

    std::vector<eng::HandlerId> subscriptions_;
    std::unordered_set<const DragObj*> counted_;  // an object raising its event twice counts once
    bool completed_ = false;
};

}  // namespace glowcare
