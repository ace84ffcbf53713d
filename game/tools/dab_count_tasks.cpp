/*
 * Runs the sanitizing task from the first dab to the report. SaniInteractor turns a lid contact
 * into one count; at the total the controller waits, has the bottle return home, slides it out and
 * slides the cotton in. OnRemovingDirt then sends the cotton away and reports. The stages have
 * separate guards: closeOnce() for the count, dirtRemoved_ for the wipe.
 */
#include "game/tools/dab_count_tasks.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/shape_colliders.h"
#include "game/shell/sound_effects.h"
#include "game/tools/dab_count_tools.h"

namespace glowcare {
// --- SanitizerController

void SanitizerController::fields(eng::Fields<SanitizerController> f) {
    f.add("tasksManager", &SanitizerController::tasksManager);
    f.add("saniDrag", &SanitizerController::saniDrag);
    f.add("saniTool", &SanitizerController::holder, eng::Required);
    f.add("currSCount", &SanitizerController::currSCount);
    f.add("totalSCount", &SanitizerController::totalSCount);
    f.add("s_initPos", &SanitizerController::initPos);
    f.add("s_destPos", &SanitizerController::destPos);
    f.add("scratchManager", &SanitizerController::scratchManager);
    f.add("cottonTool", &SanitizerController::cottonTool);
    f.add("handTutorial", &SanitizerController::handTutorial);
    f.add("co_initPos", &SanitizerController::co_initPos);
    f.add("co_desPos", &SanitizerController::co_desPos);
    f.method("CheckTubeCount", &SanitizerController::CheckTubeCount);
    f.method("AfterSanitizing", &SanitizerController::AfterSanitizing);
    f.method("OnRemovingDirt", &SanitizerController::OnRemovingDirt);
}

// Each enable overwrites both start points, even ones set from data, and these are the points the
// holders later leave to.
void SanitizerController::OnEnable() {
    if (holder) initPos = holder->position().xy();
    if (cottonTool) co_initPos = cottonTool->position().xy();
}

void SanitizerController::CheckTubeCount() {
    currSCount += 1;
    // With the default total of 2, the first dab gives 1 and stops here; the second gives 2 and
    // goes on. The count is tested first so that an early dab does not use up the single closing.
    if (currSCount < totalSCount || !closeOnce()) return;
    WaitAndAction(kLockDelay, [this] {
        // ForceOriginalPos calls AfterSanitizing itself when the bottle lands; the direct call
        // below keeps the task moving when there is no bottle tool to do so.
        if (saniDrag) return saniDrag->ForceOriginalPos();
        eng::Log::error(gameObject()->path() + ": SanitizerController has no 'saniDrag' to take home");
        AfterSanitizing();
    });
}

void SanitizerController::AfterSanitizing() {
    slide(holder, initPos, kSlideOutSeconds, eng::Ease::InBack, [this] {
        slide(cottonTool, co_desPos, kSlideInSeconds, eng::Ease::OutBack,
              [this] { eng::SetActive(handTutorial, true); });
    });
}

void SanitizerController::OnRemovingDirt() {
    if (dirtRemoved_) return;
    // Set before the slide starts, so a second call while the cotton is still leaving cannot
    // report again.
    dirtRemoved_ = true;
    eng::SetActive(handTutorial, false);
    slide(cottonTool, co_initPos, kSlideOutSeconds, eng::Ease::InBack, [this] { report(); });
}

// --- SaniInteractor

void SaniInteractor::fields(eng::Fields<SaniInteractor> f) {
    f.add("medicine", &SaniInteractor::medicine);
    f.add("controller", &SaniInteractor::controller);
    f.add("dragTool", &SaniInteractor::dragTool);
    f.add("tutorialObj", &SaniInteractor::tutorialObj);
    f.add("isTriggerd", &SaniInteractor::isTriggerd);
}

void SaniInteractor::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.CompareTag("SaniLid") || isTriggerd) return;
    playOneShot(ClipType::Sanitizer);
    // Set before the count, so further contacts with this scratch return at the test above.
    isTriggerd = true;
    eng::SetActive(medicine, true);
    eng::SetActive(tutorialObj, false);
    if (dragTool) dragTool->PlayAnimation();
    // A second dab on the same scratch never reaches it again.
    if (auto* box = GetComponent<eng::BoxCollider2D>()) box->setEnabled(false);
    if (controller) controller->CheckTubeCount();
}

}  // namespace glowcare
