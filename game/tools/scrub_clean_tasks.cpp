/*
 * Prepares the surfaces of the scrub-clean tasks and binds the controllers' members to string
 * names. When a tool has arrived, onArrived lays the covering surfaces whole and gives them the
 * brush point and sound they share with the surface beneath, so that a single stroke works on
 * both; the tool later calls the controller's completion method, which closes the task. The hair
 * strands run apart from this, each fading and removing itself after the trimmer's touch.
 */
#include "game/tools/scrub_clean_tasks.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/tools/scrub_clean_tools.h"

namespace glowcare {
namespace {

/// A surface shown whole again, to be erased from the start.
void layWhole(eng::ScratchSurface& s) {
    // The mode makes later strokes remove the picture; the clear undoes what has been rubbed off
    // so far.
    s.setMode(eng::ScratchMode::Erase);
    s.clearInstantly();
}

/// The sound of the holder's tool, which the controller lends its surfaces (none without the tool).
template <class Tool>
eng::AudioSource* soundOfTool(const eng::Transform& holder) {
    // Looks on the holder's own object. A null result is stored by the callers as it is and leaves
    // the surface without a scrub sound.
    const Tool* tool = holder.gameObject()->GetComponent<Tool>();
    return tool ? tool->getAudioSource() : nullptr;
}

}  // namespace

void DirtCleaner::fields(eng::Fields<DirtCleaner> f) {
    TaskController::fields(f, "tool");
    f.method("OnCleanComplete", &DirtCleaner::OnCleanComplete);
}

void FoamCleanerController::fields(eng::Fields<FoamCleanerController> f) {
    TaskController::fields(f, "foam");
    f.method("OnCleanComplete", &FoamCleanerController::OnCleanComplete);
}

void GrinderController::fields(eng::Fields<GrinderController> f) {
    TaskController::fields(f, "foam");
    f.add("emoji", &GrinderController::emoji);
    f.method("OnCleanComplete", &GrinderController::OnCleanComplete);
}

void GrinderController::onClosing() { eng::SetActive(emoji, true); }

void HairTrimmerController::fields(eng::Fields<HairTrimmerController> f) {
    TaskController::fields(f, "foam");
    f.method("OnCleanComplete", &HairTrimmerController::OnCleanComplete);
}

void HairDryManager::fields(eng::Fields<HairDryManager> f) {
    TaskController::fields(f, "towel");
    // The two required members are the ones the arrival step depends on: water is dereferenced
    // there without a null check. The audio may be left unset, as it is merely handed on.
    f.add("water", &HairDryManager::water, eng::Required);
    f.add("scratchPoint", &HairDryManager::scratchPoint, eng::Required);
    f.add("audio", &HairDryManager::audio);
    f.method("HairDryed", &HairDryManager::HairDryed);
}

void HairDryManager::onArrived() {
    water->setMode(eng::ScratchMode::Erase);
    water->brushPoint = scratchPoint;
    water->clearInstantly();
    water->scrubSound = audio;
}

void DustSucker::fields(eng::Fields<DustSucker> f) {
    TaskController::fields(f, "foam");
    f.method("OnCleanComplete", &DustSucker::OnCleanComplete);
}

void ShavingManager::fields(eng::Fields<ShavingManager> f) {
    TaskController::fields(f, "razorTool");
    f.add("foamCard", &ShavingManager::foamCard, eng::Required);
    f.add("beardHairs", &ShavingManager::beardHairs, eng::Required);
    f.method("Shaved", &ShavingManager::Shaved);
}

void ShavingManager::onArrived() {
    layWhole(*foamCard);
    // Brush point and sound are read from the stubble at this moment, so they must be set on it
    // before the razor arrives; a later change there does not reach the foam.
    foamCard->brushPoint = beardHairs->brushPoint;
    foamCard->scrubSound = beardHairs->scrubSound;
}

void Wiper::fields(eng::Fields<Wiper> f) {
    TaskController::fields(f, "wiper");
    f.add("dust", &Wiper::dust, eng::Required);
    f.add("water", &Wiper::water, eng::Required);
    f.add("shampo", &Wiper::shampo, eng::Required);
    f.method("CleanCarpet", &Wiper::CleanCarpet);
}

void Wiper::onArrived() {
    // The dust is the model: its brush point and erase texture are copied to both covering layers,
    // while the brush scale is set to 2.5 on each axis and the progress is put back to 0.
    for (eng::ScratchSurface* s : {shampo, water}) {
        layWhole(*s);
        s->setProgress(0);
        s->brushPoint = dust->brushPoint;
        s->brushScale = {kBrushScale, kBrushScale};
        s->eraseTexture = dust->eraseTexture;
    }
    eng::AudioSource* sound = soundOfTool<WiperDrag>(*holder);
    shampo->scrubSound = sound;
    water->scrubSound = sound;
}

void DandruffManager::fields(eng::Fields<DandruffManager> f) {
    TaskController::fields(f, "shower");
    f.add("dandruff", &DandruffManager::dandruff, eng::Required);
    f.add("shampo", &DandruffManager::shampo, eng::Required);
    f.method("DandruffClear", &DandruffManager::DandruffClear);
}

void DandruffManager::onArrived() {
    layWhole(*shampo);
    shampo->brushPoint = dandruff->brushPoint;
    // Looked up once and given to both surfaces, as the sound belongs to the shower and not to the
    // dandruff, unlike the brush point above.
    eng::AudioSource* sound = soundOfTool<ShowerShampoRemoveDrag>(*holder);
    shampo->scrubSound = sound;
    dandruff->scrubSound = sound;
}

void DoubleDirtRemover::fields(eng::Fields<DoubleDirtRemover> f) {
    TaskController::fields(f, "cottonBud");
    f.add("tutorial", &DoubleDirtRemover::tutorial);
    f.method("OnCleanComplete", &DoubleDirtRemover::OnCleanComplete);
}

void DoubleDirtRemover::onArrived() { eng::SetActive(tutorial, true); }

void DoubleDirtRemover::onClosing() { eng::SetActive(tutorial, false); }

void HairInteractor::fields(eng::Fields<HairInteractor> f) {
    f.add("hairFx", &HairInteractor::hairFx);
    f.add("isTrimmed", &HairInteractor::isTrimmed);
    f.add("parent", &HairInteractor::parent);
}

void HairInteractor::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.CompareTag("Trimmer")) return;
    isTrimmed = true;
    eng::SetActive(hairFx, true);
    StartRoutine(fall());
}

// The alpha follows the elapsed time rather than the frame count, so the fade lasts 2 s at any
// frame rate: 1 at the start, 0.5 after 1 s, 0 at 2 s. Sprites are gathered once, before the first
// step. With no hairFx the list is empty, but the strand is still removed after the same 2.5 s.
eng::Routine HairInteractor::fall() {
    std::vector<eng::SpriteRenderer*> sprites;
    if (hairFx) hairFx->GetComponentsInChildren(sprites);
    const float start = eng::Time::time();
    for (;;) {
        float elapsed = eng::Time::time() - start;
        // Written before the exit test, so the last pass also sets the alpha. A late frame at 2.03
        // s is clamped to 1 and gives exactly 0, not a negative value.
        for (eng::SpriteRenderer* s : sprites) s->color.a = 1.0f - eng::clamp01(elapsed / kFadeSeconds);
        if (elapsed >= kFadeSeconds) break;
        co_await eng::nextFrame();
    }
    co_await eng::seconds(kLingerSeconds);
    eng::Destroy(parent);
}

}  // namespace glowcare
