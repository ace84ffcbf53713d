/*
 * Registers the named fields of the scrub tools and gives three of them behaviour of their own.
 * Each `fields` function runs its base's first, which for the one-surface tools adds the required
 * scratchManager, and then adds the tool's own members. The check after a return is finishScrub,
 * driven by the traits and watched surfaces set in the header. CottonBudDrag stands apart: it
 * works through two surfaces in turn with its own release check, steered by onDirt1 and onDirt2.
 */
#include "game/tools/scrub_clean_tools.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "engine/tween/tween.h"
#include "game/tools/scrub_progress.h"
#include "game/tools/tools_setup.h"

namespace glowcare {

void DirtCleanerToolDrag::fields(eng::Fields<DirtCleanerToolDrag> f) {
    OneSurfaceScrubTool::fields(f);
    f.add("dirtySprt", &DirtCleanerToolDrag::dirtySprt);
}

void FoamCleanerDrag::fields(eng::Fields<FoamCleanerDrag> f) {
    OneSurfaceScrubTool::fields(f);
    f.add("afterSprt", &FoamCleanerDrag::afterSprt);
}

void GrinderDrag::fields(eng::Fields<GrinderDrag> f) {
    OneSurfaceScrubTool::fields(f);
    f.add("audioCleaning", &GrinderDrag::workingSound);
}

void HairTrimmerDrag::fields(eng::Fields<HairTrimmerDrag> f) {
    OneSurfaceScrubTool::fields(f);
    // The trimmer is built with the clamped trait, so it also registers its bounds; the other
    // tools here leave that trait unset.
    DragTool::boundsFields(f);
    f.add("audioCleaning", &HairTrimmerDrag::workingSound);
}

// --- EraserDrag

void EraserDrag::fields(eng::Fields<EraserDrag> f) {
    OneSurfaceScrubTool::fields(f);
    f.add("audioCleaning", &EraserDrag::workingSound);
    f.add("playAudio", &EraserDrag::playAudio);
    f.add("haveAnim", &EraserDrag::haveAnim);
}

// Called with true on press and false on release. Without haveAnim an existing animator is left as
// it is, and without an Animator component the call does nothing.
void EraserDrag::setAnimator(bool on) {
    if (!haveAnim) return;
    if (auto* animator = GetComponent<eng::Animator>()) animator->setEnabled(on);
}

// --- HairTowelDrag

void HairTowelDrag::fields(eng::Fields<HairTowelDrag> f) {
    // ScrubTool has no `fields` of its own, so this is ControllerTool's and adds no surface.
    // `water` is required because a null surface fails isPast, and the check could then never be
    // met.
    ScrubTool::fields(f);
    f.add("water", &HairTowelDrag::water, eng::Required);
}

// --- DustSuckerDrag

void DustSuckerDrag::fields(eng::Fields<DustSuckerDrag> f) {
    OneSurfaceScrubTool::fields(f);
    f.add("dust", &DustSuckerDrag::dust);
    f.add("dustInitPos", &DustSuckerDrag::dustInitPos);
    f.add("dustDestPos", &DustSuckerDrag::dustDestPos);
    f.add("audioCleaning", &DustSuckerDrag::workingSound);
}

void DustSuckerDrag::onDragFrame() {
    if (!dust) return;
    eng::Transform* t = dust->transform();
    eng::Vec3 p = t->localPosition();
    // A straight line between the two heights: from -2 to 1, a half-erased surface puts the dust
    // at -2 + 3 * 0.5 = -0.5. The clamp keeps it between the two ends.
    p.y = dustInitPos + (dustDestPos - dustInitPos) * eng::clamp01(scratchManager->erased());
    t->setLocalPosition(p);
}

// --- the tools that watch several surfaces

void ShavingRazor::fields(eng::Fields<ShavingRazor> f) {
    ScrubTool::fields(f);
    f.add("shavingFoam", &ShavingRazor::shavingFoam, eng::Required);
    f.add("beardHairs", &ShavingRazor::beardHairs, eng::Required);
    f.add("audioCleaning", &ShavingRazor::workingSound);
    f.add("playAudio", &ShavingRazor::playAudio);
}

void WiperDrag::fields(eng::Fields<WiperDrag> f) {
    ScrubTool::fields(f);
    f.add("shampoFoam", &WiperDrag::shampoFoam, eng::Required);
    f.add("water", &WiperDrag::water, eng::Required);
    f.add("dust", &WiperDrag::dust, eng::Required);
    f.add("audio", &WiperDrag::workingSound);
}

void ShowerShampoRemoveDrag::fields(eng::Fields<ShowerShampoRemoveDrag> f) {
    ScrubTool::fields(f);
    f.add("shampoFoam", &ShowerShampoRemoveDrag::shampoFoam, eng::Required);
    f.add("dandruff", &ShowerShampoRemoveDrag::dandruff, eng::Required);
    f.add("sprayAnim", &ShowerShampoRemoveDrag::effectObject);
    f.add("audioCleaning", &ShowerShampoRemoveDrag::workingSound);
}

// --- CottonBudDrag

void CottonBudDrag::fields(eng::Fields<CottonBudDrag> f) {
    ControllerTool::fields(f);
    f.add("dirt1", &CottonBudDrag::dirt1, eng::Required);
    f.add("dirt2", &CottonBudDrag::dirt2, eng::Required);
    f.add("dirtyBud1", &CottonBudDrag::dirtyBud1);
    f.add("dirtyBud2", &CottonBudDrag::dirtyBud2);
    f.add("onDirt1", &CottonBudDrag::onDirt1);
    f.add("onDirt2", &CottonBudDrag::onDirt2);
}

// Overwrites whatever the two flags held, so the bud starts on dirt1 with dirt2 hidden. From here
// on exactly one flag is set, and onReturned flips both together.
void CottonBudDrag::Start() {
    DragTool::Start();
    onDirt1 = true;
    onDirt2 = false;
    if (dirt1) dirt1->gameObject()->SetActive(true);
    if (dirt2) dirt2->gameObject()->SetActive(false);
}

void CottonBudDrag::onDragFrame() {
    if (onDirt1) followProgress(dirtyBud1, dirt1);
    if (onDirt2) followProgress(dirtyBud2, dirt2);
}

// The second spot sits in an else branch, so the release that brings out dirt2 never tests it as
// well.
void CottonBudDrag::onReturned() {
    if (onDirt1) {
        // The fade's target is read before fillInstantly: at 0.92 erased the bud goes to alpha
        // 0.92, not to full.
        followProgress(dirtyBud1, dirt1, kBudFollowSeconds);
        if (!isPast(dirt1, kThreshold)) return;
        dirt1->fillInstantly();
        eng::tween::rotate(transform(), kTurnedDegrees, kTurnSeconds);
        dirt1->gameObject()->SetActive(false);
        dirt2->gameObject()->SetActive(true);
        onDirt1 = false;
        onDirt2 = true;
    } else if (onDirt2) {
        followProgress(dirtyBud2, dirt2, kBudFollowSeconds);
        if (!isPast(dirt2, kThreshold)) return;
        dirt2->fillInstantly();
        // Locked first, so canDrag is already false when the controller closes the task.
        canDrag = false;
        controller->OnCleanComplete();
    }
}

// --- CottonToolDrag

void CottonToolDrag::fields(eng::Fields<CottonToolDrag> f) {
    OneSurfaceScrubTool::fields(f);
    f.add("dirt", &CottonToolDrag::dirt);
}

// Tools and controllers are listed together, each under its class name as a separate string, so
// renaming a class does not change the name it is registered under.
void registerScrubCleanTypes(eng::TypeRegistry& r) {
    r.add<DirtCleaner>("DirtCleaner");
    r.add<DirtCleanerToolDrag>("DirtCleanerToolDrag");
    r.add<FoamCleanerController>("FoamCleanerController");
    r.add<FoamCleanerDrag>("FoamCleanerDrag");
    r.add<GrinderController>("GrinderController");
    r.add<GrinderDrag>("GrinderDrag");
    r.add<HairTrimmerController>("HairTrimmerController");
    r.add<HairTrimmerDrag>("HairTrimmerDrag");
    r.add<EraserDrag>("EraserDrag");
    r.add<HairInteractor>("HairInteractor");
    r.add<HairDryManager>("HairDryManager");
    r.add<HairTowelDrag>("HairTowelDrag");
    r.add<DustSucker>("DustSucker");
    r.add<DustSuckerDrag>("DustSuckerDrag");
    r.add<ShavingManager>("ShavingManager");
    r.add<ShavingRazor>("ShavingRazor");
    r.add<Wiper>("Wiper");
    r.add<WiperDrag>("WiperDrag");
    r.add<DandruffManager>("DandruffManager");
    r.add<ShowerShampoRemoveDrag>("ShowerShampoRemoveDrag");
    r.add<DoubleDirtRemover>("DoubleDirtRemover");
    r.add<CottonBudDrag>("CottonBudDrag");
    r.add<CottonToolDrag>("CottonToolDrag");
}

}  // namespace glowcare
