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
    static void fields(eng::Fields<DirtCleaner> f);
    void OnCleanComplete() { close(); }
};

class FoamCleanerController : public TaskController {
public:
    static void fields(eng::Fields<FoamCleanerController> f);
    void OnCleanComplete() { close(); }
};

/// Shows a reaction emoji as the task closes.
class GrinderController : public TaskController {
public:
    eng::GameObject* emoji = nullptr;

    static void fields(eng::Fields<GrinderController> f);
    void OnCleanComplete() { close(); }

protected:
    void onClosing() override;
};

class HairTrimmerController : public TaskController {
public:
    static void fields(eng::Fields<HairTrimmerController> f);
    void OnCleanComplete() { close(); }
};

/// Prepares the wet surface when the towel arrives: it is erased at the towel's scratch point and
/// sounds with the towel's rub.
class HairDryManager : public TaskController {
public:
    eng::ScratchSurface* water = nullptr;
    eng::Transform* scratchPoint = nullptr;
    eng::AudioSource* audio = nullptr;

    static void fields(eng::Fields<HairDryManager> f);
    void HairDryed() { close(); }

protected:
    void onArrived() override;
};

class DustSucker : public TaskController {
public:
    static void fields(eng::Fields<DustSucker> f);
    void OnCleanComplete() { close(); }
};

/// Lays the foam over the stubble when the razor arrives, brushed and sounding with the stubble,
/// so one stroke shaves both.
class ShavingManager : public TaskController {
public:
    eng::ScratchSurface* foamCard = nullptr;
    eng::ScratchSurface* beardHairs = nullptr;

    static void fields(eng::Fields<ShavingManager> f);
    void Shaved() { close(); }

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

    static void fields(eng::Fields<Wiper> f);
    void CleanCarpet() { close(); }

protected:
    void onArrived() override;
    void onClosing() override { shampo->fillInstantly(); }
};

/// Rinsing: the shampoo is laid whole over the dandruff when the shower arrives, brushed like the
/// dandruff, and both sound with the shower.
class DandruffManager : public TaskController {
public:
    eng::ScratchSurface* dandruff = nullptr;
    eng::ScratchSurface* shampo = nullptr;

    static void fields(eng::Fields<DandruffManager> f);
    void DandruffClear() { close(); }

protected:
    void onArrived() override;
};

/// Two dirty spots cleaned one after the other with the two ends of a cotton bud; a tutorial hand
/// shows while the task runs.
class DoubleDirtRemover : public TaskController {
public:
    eng::GameObject* tutorial = nullptr;

    static void fields(eng::Fields<DoubleDirtRemover> f);
    void OnCleanComplete() { close(); }

protected:
    void onArrived() override;
    void onClosing() override;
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

    static void fields(eng::Fields<HairInteractor> f);
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    eng::Routine fall();
};

}  // namespace glowcare
