/*
 * Steers tasks in two stages: a squeezing tool covers a set number of spots, then a spreading tool
 * works over the result. Once the spots are counted the squeezer is sent home, and handOver slides
 * its holder out and the spreader in; where a surface is to be painted, it is prepared when the
 * spreader arrives. The closing methods pass closeOnce first and report when their fade or last
 * slide ends. OnEnable records the start positions these slides return to, so it has to run before
 * them.
 */
#include "game/tools/squeeze_spread_tasks.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/shell/haptic_manager.h"
#include "game/tools/paint_surface.h"
#include "game/tools/squeeze_spread_tools.h"

namespace glowcare {
namespace {

/// The two holders' keys of a member: the tube's (TaskController's holder) and the spreader's.
struct HolderKeys {
    // Filled by position, and all of one type: two swapped keys would still compile but bind the
    // wrong member.
    const char* tube;
    const char* tubeInit;
    const char* tubeDest;
    const char* spreader;
    const char* spreaderInit;
    const char* spreaderDest;
    const char* current;
    const char* total;
};

void holderFields(eng::Fields<SqueezeSpreadController> f, const HolderKeys& k) {
    f.add("tasksManager", &SqueezeSpreadController::tasksManager);
    f.add(k.tube, &SqueezeSpreadController::holder, eng::Required);
    f.add(k.tubeInit, &SqueezeSpreadController::initPos);
    f.add(k.tubeDest, &SqueezeSpreadController::destPos);
    f.add(k.spreader, &SqueezeSpreadController::spreader, eng::Required);
    f.add(k.spreaderInit, &SqueezeSpreadController::spreaderInit);
    f.add(k.spreaderDest, &SqueezeSpreadController::spreaderDest);
    f.add(k.current, &SqueezeSpreadController::currCount);
    f.add(k.total, &SqueezeSpreadController::totalCount);
}

}  // namespace

// --- SqueezeSpreadController

void SqueezeSpreadController::OnEnable() {
    // The holder's current position replaces any initPos or spreaderInit already held; a holder
    // that is not set leaves its value alone.
    if (holder) initPos = holder->position().xy();
    if (spreader) spreaderInit = spreader->position().xy();
}

// Counting from 0 with totalCount 3, the third touch starts the wait and a fourth makes the count
// 4 and does nothing. A total of 0 is never met, because the count is already 1 at the first
// comparison.
void SqueezeSpreadController::countSpot(float delay) {
    currCount += 1;
    if (currCount != totalCount) return;  // only the last spot hands over; later touches do nothing
    WaitAndAction(delay, [this] {
        if (SqueezeTool* tool = squeezer()) return tool->ForceOriginalPos();
        eng::Log::error(gameObject()->path() + ": no squeezing tool to take home");
    });
}

// The spreader starts only when the first holder's slide has ended, and `arrived` runs after the
// second slide, so work put there can count on the spreader being in place. The lambda copies
// `arrived` because it is used after handOver has returned.
void SqueezeSpreadController::handOver(std::function<void()> arrived) {
    slide(holder, initPos, kSlideOutSeconds, eng::Ease::InBack,
          [this, arrived] { slide(spreader, spreaderDest, kSlideInSeconds, eng::Ease::OutBack, arrived); });
}

void SqueezeSpreadController::spreaderOut(std::function<void()> then) {
    slide(spreader, spreaderInit, kSlideOutSeconds, eng::Ease::InBack, std::move(then));
}

void SqueezeSpreadController::fadeAndReport(eng::SpriteRenderer* layer, std::vector<eng::SpriteRenderer*> alongside) {
    StartRoutine(fade(layer, std::move(alongside)));
}

// The vector is taken by value so that it lives in the coroutine's frame across the wait, where
// the step lambda refers to it. Each sprite gets the layer's whole colour, not just its alpha, so
// one with another tint takes on the layer's. Null entries are skipped, and a null layer starts
// from transparent white.
eng::Routine SqueezeSpreadController::fade(eng::SpriteRenderer* layer, std::vector<eng::SpriteRenderer*> alongside) {
    alongside.push_back(layer);
    co_await colorStepFade(layer ? layer->color : eng::Color{1, 1, 1, 0}, kFadeStep, [&alongside](eng::Color c) {
        for (eng::SpriteRenderer* s : alongside)
            if (s) s->color = c;
    });
    report();
}

// --- CreamingController

void CreamingController::fields(eng::Fields<CreamingController> f) {
    holderFields(f, {"tubeToll", "t_initPos", "t_destPos", "creamTool", "cr_initPos", "cr_desPos", "currTubeCount",
                     "totalTubeCount"});
    f.add("emoji", &CreamingController::emoji);
    f.add("tubeDrag", &CreamingController::tubeDrag, eng::Required);
    f.add("scratchManager", &CreamingController::scratchManager, eng::Required);
    f.add("creamLayer", &CreamingController::creamLayer);
    f.add("acne", &CreamingController::acne);
    f.add("rashes", &CreamingController::rashes);
    f.add("tutorial", &CreamingController::tutorial);
    f.method("CheckTubeCount", &CreamingController::CheckTubeCount);
    f.method("AfterApplyingTube", &CreamingController::AfterApplyingTube);
    f.method("OnCompleterCreaming", &CreamingController::OnCompleterCreaming);
}

void CreamingController::AfterApplyingTube() {
    // The layer is hidden at once, while the surface and the tutorial wait until the spreader has
    // slid in.
    hideLayer(creamLayer);
    handOver([this] {
        prepareForPainting(*scratchManager, creamLayer);
        eng::SetActive(tutorial, true);
    });
}

void CreamingController::OnCompleterCreaming() {
    if (!closeOnce()) return;
    playSuccessHaptic();
    eng::SetActive(tutorial, false);
    eng::SetActive(emoji, true);
    // A copy, so that adding acne does not grow the rashes member.
    std::vector<eng::SpriteRenderer*> treated = rashes;
    treated.push_back(acne);
    fadeAndReport(creamLayer, treated);
    // Runs beside the fade with an empty callback: the report comes from the end of the fade
    // alone, so it is made once.
    spreaderOut([] {});
}

// --- FoundationManager

void FoundationManager::fields(eng::Fields<FoundationManager> f) {
    // Here cr_initPos is the first holder's start, while in CreamingController it is the
    // spreader's, so a key's meaning cannot be carried from one task to another.
    holderFields(f, {"bottleToll", "cr_initPos", "cr_destPos", "foundationTool", "st_initPos", "st_desPos",
                     "currCreamCount", "totalCreamCount"});
    f.add("bottleDrag", &FoundationManager::bottleDrag, eng::Required);
    f.method("CheckCreamCount", &FoundationManager::CheckCreamCount);
    f.method("AfterApplyingFoundation", &FoundationManager::AfterApplyingFoundation);
    f.method("FoundationComplete", &FoundationManager::FoundationComplete);
}

void FoundationManager::AfterApplyingFoundation() {
    handOver([] {});
}

void FoundationManager::FoundationComplete() {
    if (!closeOnce()) return;
    playSuccessHaptic();
    // There is no layer to fade here, so the report waits for the slide instead.
    spreaderOut([this] { report(); });
}

// --- CreamAndMassage

void CreamAndMassage::fields(eng::Fields<CreamAndMassage> f) {
    holderFields(f, {"bottleToll", "cr_initPos", "cr_destPos", "massagerTool", "st_initPos", "st_desPos",
                     "currCreamCount", "totalCreamCount"});
    f.add("bottleDrag", &CreamAndMassage::bottleDrag, eng::Required);
    f.add("scratchManager", &CreamAndMassage::scratchManager, eng::Required);
    f.add("massageLayer", &CreamAndMassage::massageLayer);
    f.add("tanLegs", &CreamAndMassage::tanLegs);
    f.method("CheckCreamCount", &CreamAndMassage::CheckCreamCount);
    f.method("AfterApplyingTube", &CreamAndMassage::AfterApplyingTube);
    f.method("OnCompleterCreaming", &CreamAndMassage::OnCompleterCreaming);
}

void CreamAndMassage::AfterApplyingTube() {
    hideLayer(massageLayer);
    handOver([this] { prepareForPainting(*scratchManager, massageLayer); });
}

void CreamAndMassage::OnCompleterCreaming() {
    if (!closeOnce()) return;
    playSuccessHaptic();
    // tanLegs takes the same colour steps as massageLayer, and is skipped if it is not set.
    fadeAndReport(massageLayer, {tanLegs});
    spreaderOut([] {});
}

// --- ShampoController

void ShampoController::fields(eng::Fields<ShampoController> f) {
    holderFields(
        f, {"shampoTool", "s_initPos", "s_destPos", "brushTool", "co_initPos", "co_desPos", "currCount", "totalCount"});
    f.add("shampoDrag", &ShampoController::shampoDrag, eng::Required);
    f.add("scratchManager", &ShampoController::scratchManager, eng::Required);
    f.add("soapFoam", &ShampoController::soapFoam);
    f.method("ShampoApplied", &ShampoController::ShampoApplied);
    f.method("AfterSanitizing", &ShampoController::AfterSanitizing);
    f.method("AfterSoap", &ShampoController::AfterSoap);
}

// The base version must still run, as it records where the holders return to. Hiding soapFoam here
// means AfterSanitizing can hand over without hiding it first.
void ShampoController::OnEnable() {
    hideLayer(soapFoam);
    SqueezeSpreadController::OnEnable();
}

void ShampoController::AfterSanitizing() {
    handOver([this] { prepareForPainting(*scratchManager, soapFoam); });
}

void ShampoController::AfterSoap() {
    if (!closeOnce()) return;
    // The foam is not faded: the report follows directly when the brush has slid out.
    spreaderOut([this] { report(); });
}

// --- ArmpitDirtCleaner

void ArmpitDirtCleaner::fields(eng::Fields<ArmpitDirtCleaner> f) {
    holderFields(f, {"gelToll", "gelinitPos", "geldestPos", "foamTool", "foaminitPos", "foamdesPos", "currGelCount",
                     "totalGelCount"});
    f.add("gelDrag", &ArmpitDirtCleaner::gelDrag, eng::Required);
    f.add("foamCard", &ArmpitDirtCleaner::foamCard, eng::Required);
    f.add("foam", &ArmpitDirtCleaner::foam);
    f.add("towelCard", &ArmpitDirtCleaner::towelCard, eng::Required);
    f.add("towel", &ArmpitDirtCleaner::towel);
    f.add("towelTool", &ArmpitDirtCleaner::towelTool, eng::Required);
    f.add("towelinitPos", &ArmpitDirtCleaner::towelinitPos);
    f.add("toweldesPos", &ArmpitDirtCleaner::toweldesPos);
    f.method("GelApplied", &ArmpitDirtCleaner::GelApplied);
    f.method("UponFoaming", &ArmpitDirtCleaner::UponFoaming);
    f.method("OnCompleterCreaming", &ArmpitDirtCleaner::OnCompleterCreaming);
}

// Counts as countSpot does, but sends the gel home at once rather than after a delay: with
// totalCount 2, the second touch does it and later ones return early. The wait comes afterwards,
// before the hand-over.
void ArmpitDirtCleaner::GelApplied() {
    currCount += 1;
    if (currCount != totalCount) return;
    // The gel is taken home and, while that jump is still landing, its holder leaves.
    gelDrag->ForceOriginalPos();
    WaitAndAction(kGelLeaveDelay, [this] {
        hideLayer(foam);
        handOver([this] { prepareForPainting(*foamCard, foam); });
    });
}

// Unlike in handOver, both slides start together, so the towel comes in while the foam tool
// leaves. foamCard changes only once the towel has arrived.
void ArmpitDirtCleaner::UponFoaming() {
    slide(spreader, spreaderInit, kSlideOutSeconds, eng::Ease::InBack, [] {});
    slide(towelTool, toweldesPos, kSlideInSeconds, eng::Ease::OutBack, [this] {
        // The towel wipes foam and dirt in one stroke: the foam becomes an Erase surface shown whole.
        foamCard->setMode(eng::ScratchMode::Erase);
        foamCard->clearInstantly();
        foamCard->setProgress(0);
        // foamCard takes towelCard's brush point, so both surfaces are worked from the same point.
        foamCard->brushPoint = towelCard->brushPoint;
    });
}

void ArmpitDirtCleaner::OnCompleterCreaming() {
    // A repeated call stops here, which keeps the haptic, the slide and the report from happening
    // twice.
    if (!closeOnce()) return;
    playSuccessHaptic();
    // Towards the foam tool's start point, as the task was authored.
    slide(towelTool, spreaderInit, kSlideOutSeconds, eng::Ease::InBack, [this] { report(); });
}

}  // namespace glowcare
