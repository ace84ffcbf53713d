#pragma once
// Dab-and-count task controllers and their spots: the player dabs a medicine tool on a set of
// spots; each spot reacts once to the tool's tagged tip and is counted, and at the total the task
// runs its own closing, sometimes with a second stage. The tools are in dab_count_tools.h.
#include "engine/core/component.h"
#include "engine/physics/collider2d.h"
#include "engine/scratch/scratch_surface.h"
#include "game/tools/task_controller.h"

namespace glowcare {

class SanitizerDrag;

/// Sanitizing: the bottle dabs the scratches; once they are all done it is taken home and leaves,
/// and the cotton tool comes in to wipe the dirt surface (the scrub-clean CottonToolDrag). Two
/// holders: the bottle (saniTool, to s_destPos, sliding in only on the first start) and the cotton
/// (cottonTool, to co_desPos). Neither stage gives a success haptic.
class SanitizerController : public TaskController {
public:
    static constexpr float kLockDelay = 0.5f;

    SanitizerDrag* saniDrag = nullptr;
    int currSCount = 0;
    int totalSCount = 2;
    eng::ScratchSurface* scratchManager = nullptr;
    eng::Transform* cottonTool = nullptr;
    eng::GameObject* handTutorial = nullptr;
    eng::Vec2 co_initPos{};
    eng::Vec2 co_desPos{};

    static void fields(eng::Fields<SanitizerController> f);
    /// Records where both holders stand; the bottle slides in only when the controller first starts.
    void OnEnable() override;
    void Start() override { slideIn(); }

    /// One scratch dabbed; at the total the bottle is taken home and locked (AfterSanitizing follows).
    void CheckTubeCount();
    /// The bottle leaves, the cotton comes in, the tutorial hand shows.
    void AfterSanitizing();
    /// The cotton's report: the hand hides, the cotton leaves, the task reports.
    void OnRemovingDirt();

private:
    bool dirtRemoved_ = false;
};

/// One scratch of the sanitizing task: the bottle's lid ("SaniLid") dabs medicine on it, once.
class SaniInteractor : public eng::Component {
public:
    eng::GameObject* medicine = nullptr;
    SanitizerController* controller = nullptr;
    SanitizerDrag* dragTool = nullptr;
    eng::GameObject* tutorialObj = nullptr;
    bool isTriggerd = false;

    static void fields(eng::Fields<SaniInteractor> f);
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace glowcare
