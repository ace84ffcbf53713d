/*
 * Binds the squeeze-and-spread components' fields to their data keys and runs what happens when a
 * tool's tip enters a spot. A spot checks the tag, latches isTriggerd, plays the squeeze through
 * dragTool and tells its controller, whose count decides when the tool goes home. The cream,
 * foundation and lotion spots share BlobSpot's handler and differ in tag() and count(); the
 * shampoo and gel spots have handlers of their own, in which the blob grows in instead of just
 * appearing.
 */
#include "game/tools/squeeze_spread_tools.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "engine/physics/shape_colliders.h"
#include "engine/tween/tween.h"
#include "game/shell/haptic_manager.h"
#include "game/shell/sound_effects.h"
#include "game/tools/tools_setup.h"

namespace glowcare {
namespace {

/// A blob that grows in from a speck (not from nothing: a collider on it needs a size).
void growIn(eng::GameObject* blob, float seconds) {
    constexpr float kSpeck = 0.1f;
    if (!blob) return;
    blob->SetActive(true);
    blob->transform()->setLocalScale({kSpeck, kSpeck, 1});
    // The tween ends at scale 1 whatever scale the blob was authored with, so a blob's size has to
    // come from its sprite or its parent.
    eng::tween::scale(blob->transform(), 1.0f, seconds);
}

}  // namespace

// --- squeezing tools

void SqueezeTool::squeezeFields(eng::Fields<SqueezeTool> f, const char* animKey) {
    DragTool::fields(f);
    // The key varies by tool, saniAnim for the shampoo and tubeAnim for the others, but the value
    // lands in squeezeAnim either way, which is what PlayAnimation plays.
    f.add(animKey, &SqueezeTool::squeezeAnim);
    f.method("PlayAnimation", &SqueezeTool::PlayAnimation);
    f.method("ForceOriginalPos", &SqueezeTool::ForceOriginalPos);
}

// Both strings are keys matched against the data, so creaminController has to keep this spelling.
// The controller key is required, the animation is not.
void TubeDrag::fields(eng::Fields<TubeDrag> f) { SqueezeDrag::fields(f, "creaminController", "tubeAnim"); }

void FoundationBottleDrag::fields(eng::Fields<FoundationBottleDrag> f) {
    SqueezeDrag::fields(f, "controller", "tubeAnim");
}

void CreamBottleDrag::fields(eng::Fields<CreamBottleDrag> f) { SqueezeDrag::fields(f, "controller", "tubeAnim"); }

void ShampoDrag::fields(eng::Fields<ShampoDrag> f) { SqueezeDrag::fields(f, "shampoController", "saniAnim"); }

void GelToolDrag::fields(eng::Fields<GelToolDrag> f) { SqueezeDrag::fields(f, "controller", "tubeAnim"); }

// --- spots

void BlobSpot::spotFields(eng::Fields<BlobSpot> f) {
    f.add("cream", &BlobSpot::cream);
    f.add("dragTool", &BlobSpot::dragTool);
    f.add("isTriggerd", &BlobSpot::isTriggerd);
}

void BlobSpot::OnTriggerEnter2D(eng::Collider2D& other) {
    if (isTriggerd || !other.CompareTag(tag())) return;
    // Latched before anything else runs, so a tip that leaves and re-enters cannot count twice.
    // With four cream spots, a double count would send the tube home after only three were
    // covered.
    isTriggerd = true;
    eng::SetActive(cream, true);
    if (dragTool) dragTool->PlayAnimation();
    count();
    playOneShot(ClipType::Sanitizer);
    gameObject()->SetActive(false);
}

void TubeInteractor::fields(eng::Fields<TubeInteractor> f) {
    BlobSpot::spotFields(f);
    f.add("controller", &TubeInteractor::controller);
}

void TubeInteractor::count() {
    // Without a controller the blob still shows and the tube still squeezes, but the spot is not
    // counted.
    if (controller) controller->CheckTubeCount();
}

void FoundationBottleInteractor::fields(eng::Fields<FoundationBottleInteractor> f) {
    BlobSpot::spotFields(f);
    f.add("controller", &FoundationBottleInteractor::controller);
}

void FoundationBottleInteractor::count() {
    if (controller) controller->CheckCreamCount();
}

void CreamBottleInteractor::fields(eng::Fields<CreamBottleInteractor> f) {
    BlobSpot::spotFields(f);
    f.add("controller", &CreamBottleInteractor::controller);
}

void CreamBottleInteractor::count() {
    if (controller) controller->CheckCreamCount();
}

void ShampoInteractor::fields(eng::Fields<ShampoInteractor> f) {
    f.add("controller", &ShampoInteractor::controller);
    f.add("shampo", &ShampoInteractor::shampo);
    f.add("dragTool", &ShampoInteractor::dragTool);
    f.add("tutorialObj", &ShampoInteractor::tutorialObj);
    f.add("isTriggerd", &ShampoInteractor::isTriggerd);
}

void ShampoInteractor::OnTriggerEnter2D(eng::Collider2D& other) {
    if (isTriggerd || !other.CompareTag("Shampo")) return;
    playOneShot(ClipType::Sanitizer);
    isTriggerd = true;
    // The spot's object stays active here, unlike a BlobSpot; only its box collider goes off, and
    // isTriggerd still blocks a repeat if there is none.
    if (auto* box = GetComponent<eng::BoxCollider2D>()) box->setEnabled(false);
    growIn(shampo, kGrowSeconds);
    eng::SetActive(tutorialObj, false);
    if (dragTool) dragTool->PlayAnimation();
    // The total is 1, so this one call completes the count. The bottle's 0.5 s delay equals
    // kGrowSeconds, which keeps it in place while the blob grows.
    if (controller) controller->ShampoApplied();
}

void GelLidInteractor::fields(eng::Fields<GelLidInteractor> f) {
    f.add("cream", &GelLidInteractor::cream);
    f.add("controller", &GelLidInteractor::controller);
    f.add("dragTool", &GelLidInteractor::dragTool);
    f.add("isTriggerd", &GelLidInteractor::isTriggerd);
}

void GelLidInteractor::OnTriggerEnter2D(eng::Collider2D& other) {
    if (isTriggerd || !other.CompareTag("Gel")) return;
    // Set at contact rather than when the blob appears; otherwise a second touch during the 0.25 s
    // wait would start another routine and call GelApplied twice.
    isTriggerd = true;
    if (dragTool) dragTool->PlayAnimation();
    StartRoutine(blob());
}

eng::Routine GelLidInteractor::blob() {
    // Counted from contact, the gel squeezes at 0 s, the blob starts growing at 0.25 s and is full
    // size at 0.75 s. GelApplied is called at 0.25 s, so the controller must not assume a finished
    // blob.
    co_await eng::seconds(kBlobDelay);
    growIn(cream, kGrowSeconds);
    if (controller) controller->GelApplied();
    playSoftHaptic();
    playOneShot(ClipType::Sanitizer);
    // Kept last because the routine runs on this component, and switching the object off earlier
    // could stop it before the controller is told.
    gameObject()->SetActive(false);
}

void CreamInteractor::fields(eng::Fields<CreamInteractor> f) { f.add("afterSprite", &CreamInteractor::afterSprite); }

// There is no latch, as one catcher handles several blobs: each touched blob is hidden, and the
// first one also turns afterSprite on.
void CreamInteractor::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.CompareTag("Cream")) return;
    other.gameObject()->SetActive(false);
    if (afterSprite && !afterSprite->activeSelf()) afterSprite->SetActive(true);
}

// --- spreading tools

void CreamApplierDrag::fields(eng::Fields<CreamApplierDrag> f) { SpreadTool::fields(f, "creamController"); }

// The stone passes no absorbed tag to SpreadTool, so its trigger handler hides no blobs, whereas
// the shampoo and armpit foam tools absorb "Shampo" and "Cream".
void MassageStoneDrag::fields(eng::Fields<MassageStoneDrag> f) { SpreadTool::fields(f, "creamController"); }

void ShampoFoamDrag::fields(eng::Fields<ShampoFoamDrag> f) { SpreadTool::fields(f); }

void FoamDrag::fields(eng::Fields<FoamDrag> f) { SpreadTool::fields(f); }

void FoundationFoamDrag::fields(eng::Fields<FoundationFoamDrag> f) { OneSurfaceScrubTool::fields(f); }

void TowelDrag::fields(eng::Fields<TowelDrag> f) {
    ScrubTool::fields(f);
    // Both surfaces are required because watched() hands over the pair and the towel's sprite
    // follows the foam one.
    f.add("scratchManagerFoam", &TowelDrag::scratchManagerFoam, eng::Required);
    f.add("scratchManagerDirt", &TowelDrag::scratchManagerDirt, eng::Required);
    f.add("afterSprt", &TowelDrag::afterSprt);
}

// Only concrete types are listed. SqueezeTool, BlobSpot and SqueezeSpreadController are abstract
// and reach the data through their subclasses' fields().
void registerSqueezeSpreadTypes(eng::TypeRegistry& r) {
    r.add<CreamingController>("CreamingController");
    r.add<TubeDrag>("TubeDrag");
    r.add<TubeInteractor>("TubeInteractor");
    r.add<CreamApplierDrag>("CreamApplierDrag");
    r.add<CreamInteractor>("CreamInteractor");
    r.add<FoundationManager>("FoundationManager");
    r.add<FoundationBottleDrag>("FoundationBottleDrag");
    r.add<FoundationBottleInteractor>("FoundationBottleInteractor");
    r.add<FoundationFoamDrag>("FoundationFoamDrag");
    r.add<CreamAndMassage>("CreamAndMassage");
    r.add<CreamBottleDrag>("CreamBottleDrag");
    r.add<CreamBottleInteractor>("CreamBottleInteractor");
    r.add<MassageStoneDrag>("MassageStoneDrag");
    r.add<ShampoController>("ShampoController");
    r.add<ShampoDrag>("ShampoDrag");
    r.add<ShampoInteractor>("ShampoInteractor");
    r.add<ShampoFoamDrag>("ShampoFoamDrag");
    r.add<ArmpitDirtCleaner>("ArmpitDirtCleaner");
    r.add<GelToolDrag>("GelToolDrag");
    r.add<GelLidInteractor>("GelLidInteractor");
    r.add<FoamDrag>("FoamDrag");
    r.add<TowelDrag>("TowelDrag");
}

}  // namespace glowcare
