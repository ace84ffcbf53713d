#pragma once
// Scrub-clean task controllers: the player rubs something off the character with one tool (dirt
// with a sponge, foam with a cloth, stubble with a razor or trimmer, water with a towel, dust with
// a nozzle, shampoo with a shower head, carpet grime with a wiper). The tool checks its surfaces
// after each release (scrub_clean_tools.h) and calls its controller's completion operation, which
// closes the task: success haptic, slide-out, report. Each controller states only what it adds.
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scratch/scratch_surface.h"
#include "game/tools/task_controller.h"

namespace glowcare {

class DirtCleaner : public TaskController {
public:
    static void fields(eng::Fields<DirtCleaner> f) {
        TaskController::fields(f);
        f.add("tool", &DirtCleaner::holder);
        f.method("OnCleanComplete", &DirtCleaner::OnCleanComplete);
    }
    void OnCleanComplete() {
        if (closeOnce()) closeWithHaptic();
    }
};

class FoamCleanerController : public TaskController {
public:
    static void fields(eng::Fields<FoamCleanerController> f) {
        TaskController::fields(f);
        f.add("foam", &FoamCleanerController::holder);
        f.method("OnCleanComplete", &FoamCleanerController::OnCleanComplete);
    }
    void OnCleanComplete() {
        if (closeOnce()) closeWithHaptic();
    }
};

/// Shows a reaction emoji as the task closes.
class GrinderController : public TaskController {
public:
    eng::GameObject* emoji = nullptr;

    static void fields(eng::Fields<GrinderController> f) {
        TaskController::fields(f);
        f.add("foam", &GrinderController::holder);
        f.add("emoji", &GrinderController::emoji);
        f.method("OnCleanComplete", &GrinderController::OnCleanComplete);
    }
    void OnCleanComplete();
};

class HairTrimmerController : public TaskController {
public:
    static void fields(eng::Fields<HairTrimmerController> f) {
        TaskController::fields(f);
        f.add("foam", &HairTrimmerController::holder);
        f.method("OnCleanComplete", &HairTrimmerController::OnCleanComplete);
    }
    void OnCleanComplete() {
        if (closeOnce()) closeWithHaptic();
    }
};

/// Prepares the wet surface when the towel arrives: it is erased at the towel's scratch point and
/// sounds with the towel's rub.
class HairDryManager : public TaskController {
public:
    eng::ScratchSurface* water = nullptr;
    eng::Transform* scratchPoint = nullptr;
    eng::AudioSource* audio = nullptr;

    static void fields(eng::Fields<HairDryManager> f) {
        TaskController::fields(f);
        f.add("towel", &HairDryManager::holder);
        f.add("water", &HairDryManager::water);
        f.add("scratchPoint", &HairDryManager::scratchPoint);
        f.add("audio", &HairDryManager::audio);
        f.method("HairDryed", &HairDryManager::HairDryed);
    }
    void HairDryed() {
        if (closeOnce()) closeWithHaptic();
    }

protected:
    void onArrived() override;
};

class DustSucker : public TaskController {
public:
    static void fields(eng::Fields<DustSucker> f) {
        TaskController::fields(f);
        f.add("foam", &DustSucker::holder);
        f.method("OnCleanComplete", &DustSucker::OnCleanComplete);
    }
    void OnCleanComplete() {
        if (closeOnce()) closeWithHaptic();
    }
};

/// Lays the foam over the stubble when the razor arrives, brushed and sounding with the stubble,
/// so one stroke shaves both.
class ShavingManager : public TaskController {
public:
    eng::ScratchSurface* foamCard = nullptr;
    eng::ScratchSurface* beardHairs = nullptr;

    static void fields(eng::Fields<ShavingManager> f) {
        TaskController::fields(f);
        f.add("razorTool", &ShavingManager::holder);
        f.add("foamCard", &ShavingManager::foamCard);
        f.add("beardHairs", &ShavingManager::beardHairs);
        f.method("Shaved", &ShavingManager::Shaved);
    }
    void Shaved() {
        if (closeOnce()) closeWithHaptic();
    }

protected:
    void onArrived() override;
};

/// Carpet cleaning: shampoo and water are laid whole over the dust when the wiper arrives, brushed
/// like the dust with a wide brush, and all three sound with the wiper.
class Wiper : public TaskController {
public:
    static constexpr float kBrushScale = 2.5f;

    eng::ScratchSurface* dust = nullptr;
    eng::ScratchSurface* water = nullptr;
    eng::ScratchSurface* shampo = nullptr;

    static void fields(eng::Fields<Wiper> f) {
        TaskController::fields(f);
        f.add("wiper", &Wiper::holder);
        f.add("dust", &Wiper::dust);
        f.add("water", &Wiper::water);
        f.add("shampo", &Wiper::shampo);
        f.method("CleanCarpet", &Wiper::CleanCarpet);
    }
    void CleanCarpet();

protected:
    void onArrived() override;
};

/// Rinsing: the shampoo is laid whole over the dandruff when the shower arrives, brushed like the
/// dandruff, and both sound with the shower.
class DandruffManager : public TaskController {
public:
    eng::ScratchSurface* dandruff = nullptr;
    eng::ScratchSurface* shampo = nullptr;

    static void fields(eng::Fields<DandruffManager> f) {
        TaskController::fields(f);
        f.add("shower", &DandruffManager::holder);
        f.add("dandruff", &DandruffManager::dandruff);
        f.add("shampo", &DandruffManager::shampo);
        f.method("DandruffClear", &DandruffManager::DandruffClear);
    }
    void DandruffClear() {
        if (closeOnce()) closeWithHaptic();
    }

protected:
    void onArrived() override;
};

/// Two dirty spots cleaned one after the other with the two ends of a cotton bud; a tutorial hand
/// shows while the task runs.
class DoubleDirtRemover : public TaskController {
public:
    eng::GameObject* tutorial = nullptr;

    static void fields(eng::Fields<DoubleDirtRemover> f) {
        TaskController::fields(f);
        f.add("cottonBud", &DoubleDirtRemover::holder);
        f.add("tutorial", &DoubleDirtRemover::tutorial);
        f.method("OnCleanComplete", &DoubleDirtRemover::OnCleanComplete);
    }
    void OnCleanComplete();

protected:
    void onArrived() override;
};

/// One hair strand of the trimming task: the trimmer's touch lets its clippings fall and fade over
/// 2 s, and 0.5 s later the strand is gone. The strands play no part in the task's check.
class HairInteractor : public eng::Component {
public:
    static constexpr float kFadeSeconds = 2;
    static constexpr float kLingerSeconds = 0.5f;

    eng::GameObject* hairFx = nullptr;
    bool isTrimmed = false;
    eng::GameObject* parent = nullptr;

    static void fields(eng::Fields<HairInteractor> f) {
        f.add("hairFx", &HairInteractor::hairFx);
        f.add("isTrimmed", &HairInteractor::isTrimmed);
        f.add("parent", &HairInteractor::parent);
    }
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    eng::Routine fall();
};

}  // namespace glowcare
