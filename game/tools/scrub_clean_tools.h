#pragma once
// The drag tools of the scrub-clean tasks. Each is the shared drag of DragTool plus what makes it
// different: its traits (gate, working sound, clamp), the progress sprite it keeps in step with the
// surface, and its check after the return: strictly past the threshold on every watched surface,
// the surfaces are wiped, the tool locks and the controller closes the task. The one-surface tools
// share all of that in ScrubTool (scrub_tool.h).
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_surface.h"
#include "game/tools/dab_count_tasks.h"
#include "game/tools/drag_tool.h"
#include "game/tools/scrub_clean_tasks.h"
#include "game/tools/scrub_tool.h"

namespace glowcare {

/// The sponge: its dirt overlay grows as the face clears.
class DirtCleanerToolDrag : public ScrubTool<DirtCleaner, &DirtCleaner::OnCleanComplete> {
public:
    eng::SpriteRenderer* dirtySprt = nullptr;

    static void fields(eng::Fields<DirtCleanerToolDrag> f) {
        ScrubTool::fields(f);
        f.add("dirtySprt", &DirtCleanerToolDrag::dirtySprt);
    }

protected:
    eng::SpriteRenderer* progressSprite() const override { return dirtySprt; }
};

/// The foam cloth: the sponge with its own progress sprite.
class FoamCleanerDrag : public ScrubTool<FoamCleanerController, &FoamCleanerController::OnCleanComplete> {
public:
    eng::SpriteRenderer* afterSprt = nullptr;

    static void fields(eng::Fields<FoamCleanerDrag> f) {
        ScrubTool::fields(f);
        f.add("afterSprt", &FoamCleanerDrag::afterSprt);
    }

protected:
    eng::SpriteRenderer* progressSprite() const override { return afterSprt; }
};

/// A grinder with a one-shot working sound and no progress sprite.
class GrinderDrag : public ScrubTool<GrinderController, &GrinderController::OnCleanComplete> {
public:
    GrinderDrag() : ScrubTool({.sound = WorkingSound::OneShot}) {}
    static void fields(eng::Fields<GrinderDrag> f) {
        ScrubTool::fields(f);
        f.add("audioCleaning", &GrinderDrag::workingSound);
    }
};

/// The beard trimmer: held inside its rectangle, buzzing while it moves; its check silences the
/// surface's scrub sound before wiping it.
class HairTrimmerDrag : public ScrubTool<HairTrimmerController, &HairTrimmerController::OnCleanComplete> {
public:
    HairTrimmerDrag() : ScrubTool({.sound = WorkingSound::Restart, .clamped = true}, {.silenceBeforeWipe = true}) {}
    static void fields(eng::Fields<HairTrimmerDrag> f) {
        ScrubTool::fields(f);
        DragTool::boundsFields(f);
        f.add("audioCleaning", &HairTrimmerDrag::workingSound);
    }
};

/// The trimming task's other tool: an eraser whose animator runs while it is held and whose buzz
/// sounds only when playAudio is set.
class EraserDrag : public ScrubTool<HairTrimmerController, &HairTrimmerController::OnCleanComplete> {
public:
    bool haveAnim = false;

    EraserDrag()
        : ScrubTool({.sound = WorkingSound::Restart, .soundNeedsPlayAudio = true}, {.silenceBeforeWipe = true}) {}
    static void fields(eng::Fields<EraserDrag> f) {
        ScrubTool::fields(f);
        f.add("audioCleaning", &EraserDrag::workingSound);
        f.add("playAudio", &EraserDrag::playAudio);
        f.add("haveAnim", &EraserDrag::haveAnim);
    }

protected:
    void onPressed() override { setAnimator(true); }
    void onReleased() override { setAnimator(false); }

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
class DustSuckerDrag : public ScrubTool<DustSucker, &DustSucker::OnCleanComplete> {
public:
    eng::SpriteRenderer* dust = nullptr;
    float dustInitPos = 0;
    float dustDestPos = 0;

    static void fields(eng::Fields<DustSuckerDrag> f) {
        ScrubTool::fields(f);
        f.add("dust", &DustSuckerDrag::dust);
        f.add("dustInitPos", &DustSuckerDrag::dustInitPos);
        f.add("dustDestPos", &DustSuckerDrag::dustDestPos);
        f.add("audioCleaning", &DustSuckerDrag::workingSound);
    }

protected:
    void onDragFrame() override;
};

/// The razor: shaves foam and stubble together; locked once done, it ignores releases too.
class ShavingRazor : public DragTool {
public:
    static constexpr float kThreshold = 0.85f;

    ShavingManager* controller = nullptr;
    eng::ScratchSurface* shavingFoam = nullptr;
    eng::ScratchSurface* beardHairs = nullptr;

    ShavingRazor() : DragTool({.releaseGated = true, .sound = WorkingSound::Restart, .soundNeedsPlayAudio = true}) {}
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

/// The cotton of the sanitizing task's second stage: the sponge with its own progress sprite, which
/// follows only while dragged; it rests where the cotton slid in (co_desPos).
class CottonToolDrag : public ScrubTool<SanitizerController, &SanitizerController::OnRemovingDirt> {
public:
    eng::SpriteRenderer* dirt = nullptr;

    CottonToolDrag() : ScrubTool({}, {.followAfterReturn = false}) {}
    static void fields(eng::Fields<CottonToolDrag> f) {
        ScrubTool::fields(f);
        f.add("dirt", &CottonToolDrag::dirt);
    }

protected:
    eng::SpriteRenderer* progressSprite() const override { return dirt; }
    const eng::Vec2* restDestination() const override { return controller ? &controller->co_desPos : nullptr; }
};

}  // namespace glowcare
