#pragma once
// The drag tools of the scrub-clean tasks. Each is a ScrubTool (scrub_tool.h) for its controller
// plus what makes it different: its traits (gate, working sound, clamp, threshold), the surfaces it
// watches, the progress sprite it keeps in step with the surface, and any extra drag behaviour.
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_surface.h"
#include "game/tools/dab_count_tasks.h"
#include "game/tools/scrub_clean_tasks.h"
#include "game/tools/scrub_tool.h"

namespace glowcare {

/// The sponge: its dirt overlay grows as the face clears.
class DirtCleanerToolDrag : public OneSurfaceScrubTool<DirtCleaner, &DirtCleaner::OnCleanComplete> {
public:
    eng::SpriteRenderer* dirtySprt = nullptr;

    static void fields(eng::Fields<DirtCleanerToolDrag> f);

protected:
    eng::SpriteRenderer* progressSprite() const override { return dirtySprt; }
};

/// The foam cloth: the sponge with its own progress sprite.
class FoamCleanerDrag : public OneSurfaceScrubTool<FoamCleanerController, &FoamCleanerController::OnCleanComplete> {
public:
    eng::SpriteRenderer* afterSprt = nullptr;

    static void fields(eng::Fields<FoamCleanerDrag> f);

protected:
    eng::SpriteRenderer* progressSprite() const override { return afterSprt; }
};

/// A grinder with a one-shot working sound and no progress sprite.
class GrinderDrag : public OneSurfaceScrubTool<GrinderController, &GrinderController::OnCleanComplete> {
public:
    GrinderDrag() : OneSurfaceScrubTool({.sound = WorkingSound::OneShot}) {}
    static void fields(eng::Fields<GrinderDrag> f);
};

/// The beard trimmer: held inside its rectangle, buzzing while it moves; its check silences the
/// surface's scrub sound before wiping it.
class HairTrimmerDrag : public OneSurfaceScrubTool<HairTrimmerController, &HairTrimmerController::OnCleanComplete> {
public:
    HairTrimmerDrag()
        : OneSurfaceScrubTool({.sound = WorkingSound::Restart, .clamped = true}, {.silenceBeforeWipe = true}) {}
    static void fields(eng::Fields<HairTrimmerDrag> f);
};

/// The trimming task's other tool: an eraser whose animator runs while it is held and whose buzz
/// sounds only when playAudio is set.
class EraserDrag : public OneSurfaceScrubTool<HairTrimmerController, &HairTrimmerController::OnCleanComplete> {
public:
    bool haveAnim = false;

    EraserDrag()
        : OneSurfaceScrubTool({.sound = WorkingSound::Restart, .soundNeedsPlayAudio = true},
                              {.silenceBeforeWipe = true}) {}
    static void fields(eng::Fields<EraserDrag> f);

protected:
    void onPressed() override { setAnimator(true); }
    void onReleased() override { setAnimator(false); }

private:
    void setAnimator(bool on);
};

/// The towel of the drying task (its surface is prepared by HairDryManager).
class HairTowelDrag : public ScrubTool<HairDryManager, &HairDryManager::HairDryed> {
public:
    eng::ScratchSurface* water = nullptr;

    HairTowelDrag() : ScrubTool({}, {.threshold = 0.8f}) {}
    static void fields(eng::Fields<HairTowelDrag> f);

protected:
    Surfaces watched() const override { return {water}; }
};

/// The vacuum nozzle: the dust it has sucked climbs up its tube as the surface clears.
class DustSuckerDrag : public OneSurfaceScrubTool<DustSucker, &DustSucker::OnCleanComplete> {
public:
    eng::SpriteRenderer* dust = nullptr;
    float dustInitPos = 0;
    float dustDestPos = 0;

    static void fields(eng::Fields<DustSuckerDrag> f);

protected:
    void onDragFrame() override;
};

/// The razor: shaves foam and stubble together; locked once done, it ignores releases too.
class ShavingRazor : public ScrubTool<ShavingManager, &ShavingManager::Shaved> {
public:
    eng::ScratchSurface* shavingFoam = nullptr;
    eng::ScratchSurface* beardHairs = nullptr;

    ShavingRazor()
        : ScrubTool({.releaseGated = true, .sound = WorkingSound::Restart, .soundNeedsPlayAudio = true},
                    {.threshold = 0.85f}) {}
    static void fields(eng::Fields<ShavingRazor> f);

protected:
    Surfaces watched() const override { return {shavingFoam, beardHairs}; }
};

/// The carpet wiper: shampoo, water and dust must all be gone. Its source is the surfaces' scrub
/// sound (given by the Wiper), stopped on every release.
class WiperDrag : public ScrubTool<Wiper, &Wiper::CleanCarpet> {
public:
    eng::ScratchSurface* shampoFoam = nullptr;
    eng::ScratchSurface* water = nullptr;
    eng::ScratchSurface* dust = nullptr;

    WiperDrag() : ScrubTool({}, {.threshold = 0.8f}) {}
    static void fields(eng::Fields<WiperDrag> f);
    eng::AudioSource* getAudioSource() const { return workingSound; }

protected:
    Surfaces watched() const override { return {shampoFoam, water, dust}; }
};

/// The shower head: sprays while dragged, with a one-shot running-water sound. Unlike the other
/// tools it is not locked by its check.
class ShowerShampoRemoveDrag : public ScrubTool<DandruffManager, &DandruffManager::DandruffClear> {
public:
    eng::ScratchSurface* shampoFoam = nullptr;
    eng::ScratchSurface* dandruff = nullptr;

    ShowerShampoRemoveDrag()
        : ScrubTool({.sound = WorkingSound::OneShot}, {.threshold = 0.8f, .lockWhenDone = false}) {}
    static void fields(eng::Fields<ShowerShampoRemoveDrag> f);
    eng::AudioSource* getAudioSource() const { return workingSound; }

protected:
    Surfaces watched() const override { return {shampoFoam, dandruff}; }
};

/// The cotton bud: cleans dirt1 with one end; the release that finishes it turns the bud round and
/// brings out dirt2 for the other end. At most one spot advances per release.
class CottonBudDrag : public ControllerTool<DoubleDirtRemover> {
public:
    static constexpr float kThreshold = 0.9f;
    static constexpr float kTurnedDegrees = 200;
    static constexpr float kTurnSeconds = 0.25f;
    static constexpr float kBudFollowSeconds = 0.1f;

    eng::ScratchSurface* dirt1 = nullptr;
    eng::ScratchSurface* dirt2 = nullptr;
    eng::SpriteRenderer* dirtyBud1 = nullptr;
    eng::SpriteRenderer* dirtyBud2 = nullptr;
    bool onDirt1 = false;
    bool onDirt2 = false;

    CottonBudDrag() : ControllerTool({.releaseGated = true}) {}
    static void fields(eng::Fields<CottonBudDrag> f);
    void Start() override;

protected:
    void onDragFrame() override;
    void onReturned() override;
};

/// The cotton of the sanitizing task's second stage: the sponge with its own progress sprite, which
/// follows only while dragged; it rests where the cotton slid in (co_desPos).
class CottonToolDrag : public OneSurfaceScrubTool<SanitizerController, &SanitizerController::OnRemovingDirt> {
public:
    eng::SpriteRenderer* dirt = nullptr;

    CottonToolDrag() : OneSurfaceScrubTool({}, {.followAfterReturn = false}) {}
    static void fields(eng::Fields<CottonToolDrag> f);

protected:
    eng::SpriteRenderer* progressSprite() const override { return dirt; }
    const eng::Vec2* restDestination() const override { return controller ? &controller->co_desPos : nullptr; }
};

}  // namespace glowcare
