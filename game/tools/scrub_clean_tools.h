#pragma once
// The drag tools of the scrub-clean tasks. Each is the shared drag of DragTool plus what makes it
// different: its traits (gate, working sound, clamp), the progress sprite it keeps in step with the
// surface, and its check after the return: strictly past the threshold on every watched surface,
// the surfaces are wiped, the tool locks and the controller closes the task.
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_surface.h"
#include "game/tools/drag_tool.h"
#include "game/tools/scrub_clean_tasks.h"

namespace glowcare {

/// The sponge: its dirt overlay grows as the face clears.
class DirtCleanerToolDrag : public DragTool {
public:
    static constexpr float kThreshold = 0.9f;

    DirtCleaner* controller = nullptr;
    eng::ScratchSurface* scratchManager = nullptr;
    eng::SpriteRenderer* dirtySprt = nullptr;

    DirtCleanerToolDrag() : DragTool({}) {}
    static void fields(eng::Fields<DirtCleanerToolDrag> f) {
        DragTool::fields(f);
        f.add("controller", &DirtCleanerToolDrag::controller);
        f.add("scratchManager", &DirtCleanerToolDrag::scratchManager);
        f.add("dirtySprt", &DirtCleanerToolDrag::dirtySprt);
    }

protected:
    const TaskController* restController() const override { return controller; }
    const char* missingReference() const override;
    void onDragFrame() override;
    void onReturned() override;
};

/// The foam cloth: DirtCleanerToolDrag with its own progress sprite.
class FoamCleanerDrag : public DragTool {
public:
    static constexpr float kThreshold = 0.9f;

    FoamCleanerController* controller = nullptr;
    eng::ScratchSurface* scratchManager = nullptr;
    eng::SpriteRenderer* afterSprt = nullptr;

    FoamCleanerDrag() : DragTool({}) {}
    static void fields(eng::Fields<FoamCleanerDrag> f) {
        DragTool::fields(f);
        f.add("controller", &FoamCleanerDrag::controller);
        f.add("scratchManager", &FoamCleanerDrag::scratchManager);
        f.add("afterSprt", &FoamCleanerDrag::afterSprt);
    }

protected:
    const TaskController* restController() const override { return controller; }
    const char* missingReference() const override;
    void onDragFrame() override;
    void onReturned() override;
};

/// A grinder with a one-shot working sound and no progress sprite.
class GrinderDrag : public DragTool {
public:
    static constexpr float kThreshold = 0.9f;

    GrinderController* controller = nullptr;
    eng::ScratchSurface* scratchManager = nullptr;

    GrinderDrag() : DragTool({.sound = WorkingSound::OneShot}) {}
    static void fields(eng::Fields<GrinderDrag> f) {
        DragTool::fields(f);
        f.add("controller", &GrinderDrag::controller);
        f.add("scratchManager", &GrinderDrag::scratchManager);
        f.add("audioCleaning", &GrinderDrag::workingSound);
    }

protected:
    const TaskController* restController() const override { return controller; }
    const char* missingReference() const override;
    void onReturned() override;
};

/// The beard trimmer: held inside its rectangle, buzzing while it moves; its check silences the
/// surface's scrub sound before wiping it.
class HairTrimmerDrag : public DragTool {
public:
    static constexpr float kThreshold = 0.9f;

    HairTrimmerController* controller = nullptr;
    eng::ScratchSurface* scratchManager = nullptr;

    HairTrimmerDrag() : DragTool({.sound = WorkingSound::Restart, .clamped = true}) {}
    static void fields(eng::Fields<HairTrimmerDrag> f) {
        DragTool::fields(f);
        DragTool::boundsFields(f);
        f.add("controller", &HairTrimmerDrag::controller);
        f.add("scratchManager", &HairTrimmerDrag::scratchManager);
        f.add("audioCleaning", &HairTrimmerDrag::workingSound);
    }

protected:
    const TaskController* restController() const override { return controller; }
    const char* missingReference() const override;
    void onReturned() override;
};

/// The trimming task's other tool: an eraser whose animator runs while it is held and whose buzz
/// sounds only when playAudio is set.
class EraserDrag : public DragTool {
public:
    static constexpr float kThreshold = 0.9f;

    HairTrimmerController* controller = nullptr;
    eng::ScratchSurface* scratchManager = nullptr;
    bool haveAnim = false;

    EraserDrag() : DragTool({.sound = WorkingSound::Restart, .soundNeedsPlayAudio = true}) {}
    static void fields(eng::Fields<EraserDrag> f) {
        DragTool::fields(f);
        f.add("controller", &EraserDrag::controller);
        f.add("scratchManager", &EraserDrag::scratchManager);
        f.add("audioCleaning", &EraserDrag::workingSound);
        f.add("playAudio", &EraserDrag::playAudio);
        f.add("haveAnim", &EraserDrag::haveAnim);
    }

protected:
    const TaskController* restController() const override { return controller; }
    const char* missingReference() const override;
    void onPressed() override { setAnimator(true); }
    void onReleased() override { setAnimator(false); }
    void onReturned() override;

private:
    void setAnimator(bool on);
};

/// The towel of the drying task (its surface is prepared by HairDryManager).
class HairTowelDrag : public DragTool {
public:
    static constexpr float kThreshold = 0.8f;

    HairDryManager* controller = nullptr;
    eng::ScratchSurface* water = nullptr;

    HairTowelDrag() : DragTool({}) {}
    static void fields(eng::Fields<HairTowelDrag> f) {
        DragTool::fields(f);
        f.add("controller", &HairTowelDrag::controller);
        f.add("water", &HairTowelDrag::water);
    }

protected:
    const TaskController* restController() const override { return controller; }
    const char* missingReference() const override;
    void onReturned() override;
};

/// The vacuum nozzle: the dust it has sucked climbs up its tube as the surface clears.
class DustSuckerDrag : public DragTool {
public:
    static constexpr float kThreshold = 0.9f;

    DustSucker* controller = nullptr;
    eng::ScratchSurface* scratchManager = nullptr;
    eng::SpriteRenderer* dust = nullptr;
    float dustInitPos = 0;
    float dustDestPos = 0;

    DustSuckerDrag() : DragTool({}) {}
    static void fields(eng::Fields<DustSuckerDrag> f) {
        DragTool::fields(f);
        f.add("controller", &DustSuckerDrag::controller);
        f.add("scratchManager", &DustSuckerDrag::scratchManager);
        f.add("dust", &DustSuckerDrag::dust);
        f.add("dustInitPos", &DustSuckerDrag::dustInitPos);
        f.add("dustDestPos", &DustSuckerDrag::dustDestPos);
        f.add("audioCleaning", &DustSuckerDrag::workingSound);
    }

protected:
    const TaskController* restController() const override { return controller; }
    const char* missingReference() const override;
    void onDragFrame() override;
    void onReturned() override;
};

/// The razor: shaves foam and stubble together; locked once done, it ignores releases too.
class ShavingRazor : public DragTool {
public:
    static constexpr float kThreshold = 0.85f;

    ShavingManager* controller = nullptr;
    eng::ScratchSurface* shavingFoam = nullptr;
    eng::ScratchSurface* beardHairs = nullptr;

    ShavingRazor()
        : DragTool({.releaseGated = true, .sound = WorkingSound::Restart, .soundNeedsPlayAudio = true}) {}
    static void fields(eng::Fields<ShavingRazor> f) {
        DragTool::fields(f);
        f.add("controller", &ShavingRazor::controller);
        f.add("shavingFoam", &ShavingRazor::shavingFoam);
        f.add("beardHairs", &ShavingRazor::beardHairs);
        f.add("audioCleaning", &ShavingRazor::workingSound);
        f.add("playAudio", &ShavingRazor::playAudio);
    }

protected:
    const TaskController* restController() const override { return controller; }
    const char* missingReference() const override;
    void onReturned() override;
};

/// The carpet wiper: shampoo, water and dust must all be gone. Its source is the surfaces' scrub
/// sound (given by the Wiper), stopped on every release.
class WiperDrag : public DragTool {
public:
    static constexpr float kThreshold = 0.8f;

    Wiper* controller = nullptr;
    eng::ScratchSurface* shampoFoam = nullptr;
    eng::ScratchSurface* water = nullptr;
    eng::ScratchSurface* dust = nullptr;

    WiperDrag() : DragTool({}) {}
    static void fields(eng::Fields<WiperDrag> f) {
        DragTool::fields(f);
        f.add("controller", &WiperDrag::controller);
        f.add("shampoFoam", &WiperDrag::shampoFoam);
        f.add("water", &WiperDrag::water);
        f.add("dust", &WiperDrag::dust);
        f.add("audio", &WiperDrag::workingSound);
    }
    eng::AudioSource* getAudioSource() const { return workingSound; }

protected:
    const TaskController* restController() const override { return controller; }
    const char* missingReference() const override;
    void onReturned() override;
};

/// The shower head: sprays while dragged, with a one-shot running-water sound.
class ShowerShampoRemoveDrag : public DragTool {
public:
    static constexpr float kThreshold = 0.8f;

    DandruffManager* controller = nullptr;
    eng::ScratchSurface* shampoFoam = nullptr;
    eng::ScratchSurface* dandruff = nullptr;

    ShowerShampoRemoveDrag() : DragTool({.sound = WorkingSound::OneShot}) {}
    static void fields(eng::Fields<ShowerShampoRemoveDrag> f) {
        DragTool::fields(f);
        f.add("controller", &ShowerShampoRemoveDrag::controller);
        f.add("shampoFoam", &ShowerShampoRemoveDrag::shampoFoam);
        f.add("dandruff", &ShowerShampoRemoveDrag::dandruff);
        f.add("sprayAnim", &ShowerShampoRemoveDrag::effectObject);
        f.add("audioCleaning", &ShowerShampoRemoveDrag::workingSound);
    }
    eng::AudioSource* getAudioSource() const { return workingSound; }

protected:
    const TaskController* restController() const override { return controller; }
    const char* missingReference() const override;
    void onReturned() override;
};

/// The cotton bud: cleans dirt1 with one end; the release that finishes it turns the bud round and
/// brings out dirt2 for the other end. At most one spot advances per release.
class CottonBudDrag : public DragTool {
public:
    static constexpr float kThreshold = 0.9f;
    static constexpr float kTurnedDegrees = 200;
    static constexpr float kTurnSeconds = 0.25f;
    static constexpr float kBudFollowSeconds = 0.1f;

    DoubleDirtRemover* controller = nullptr;
    eng::ScratchSurface* dirt1 = nullptr;
    eng::ScratchSurface* dirt2 = nullptr;
    eng::SpriteRenderer* dirtyBud1 = nullptr;
    eng::SpriteRenderer* dirtyBud2 = nullptr;
    bool onDirt1 = false;
    bool onDirt2 = false;

    CottonBudDrag() : DragTool({.releaseGated = true}) {}
    static void fields(eng::Fields<CottonBudDrag> f) {
        DragTool::fields(f);
        f.add("controller", &CottonBudDrag::controller);
        f.add("dirt1", &CottonBudDrag::dirt1);
        f.add("dirt2", &CottonBudDrag::dirt2);
        f.add("dirtyBud1", &CottonBudDrag::dirtyBud1);
        f.add("dirtyBud2", &CottonBudDrag::dirtyBud2);
        f.add("onDirt1", &CottonBudDrag::onDirt1);
        f.add("onDirt2", &CottonBudDrag::onDirt2);
    }
    void Start() override;

protected:
    const TaskController* restController() const override { return controller; }
    const char* missingReference() const override;
    void onDragFrame() override;
    void onReturned() override;
};

}  // namespace glowcare
