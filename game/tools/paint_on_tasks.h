#pragma once
// Paint-on task controllers: the player covers part of the character with something (ointment on
// an ulcer, serum on a wound, makeup, water, shaving foam) by painting a Restore-mode surface
// (paint_surface.h). Each controller hides its layer while the holder comes in, prepares the
// surface on arrival and closes when its tool reports the paint complete; several close with a
// step fade of the paint and of what it treats. The tools are in paint_on_tools.h.
#include <functional>
#include <vector>

#include "engine/data/action_event.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_surface.h"
#include "game/tools/task_controller.h"

namespace glowcare {

/// A controller whose task is one painted surface and the layer sprite drawn with it.
class PaintController : public TaskController {
public:
    static constexpr float kFadeStep = 0.05f;

    eng::ScratchSurface* scratchManager = nullptr;

    /// The layer is hidden before the holder slides in.
    void OnEnable() override;

protected:
    using TaskController::TaskController;
    virtual eng::SpriteRenderer* layer() const = 0;
    /// Preparing for painting.
    void onArrived() override;
    /// Fades the layer by kFadeStep every 0.05 s, `apply` showing each colour, then runs `then`.
    void startClosingFade(std::function<void(eng::Color)> apply, std::function<void()> then);
    /// The holder leaves while the fade runs; the fade reports.
    void leaveWithoutReport(float seconds);

private:
    eng::Routine closingFade(std::function<void(eng::Color)> apply, std::function<void()> then);
};

/// Ointment on an ulcer: cream and ulcer fade out together, and the fade reports.
class UlcerRemover : public PaintController {
public:
    eng::SpriteRenderer* creamLayer = nullptr;
    eng::SpriteRenderer* ulcer = nullptr;
    eng::GameObject* tutorial = nullptr;

    static void fields(eng::Fields<UlcerRemover> f);
    void OnCompleterCreaming();

protected:
    eng::SpriteRenderer* layer() const override { return creamLayer; }
    void onArrived() override;
};

/// Serum on a wound: serum and wound fade out as the healed navel fades in; the haptic comes at the
/// end of the fade, just before the report.
class SerumController : public PaintController {
public:
    eng::SpriteRenderer* serumLayer = nullptr;
    eng::SpriteRenderer* wound = nullptr;
    eng::SpriteRenderer* finalBellyButton = nullptr;
    eng::GameObject* tutorial = nullptr;

    static void fields(eng::Fields<SerumController> f);
    void OnCompleterCreaming();

protected:
    eng::SpriteRenderer* layer() const override { return serumLayer; }
    void onArrived() override;
};

/// Makeup: a hint shows while painting; completion raises additionalTask and the tool just leaves.
class MakeupManager : public PaintController {
public:
    eng::SpriteRenderer* makeupLayer = nullptr;
    eng::GameObject* hint = nullptr;
    eng::ActionEvent additionalTask;

    MakeupManager() : PaintController({.successHaptic = false}) {}
    static void fields(eng::Fields<MakeupManager> f);
    void MakeUpComplete() { close(); }

protected:
    eng::SpriteRenderer* layer() const override { return makeupLayer; }
    void onArrived() override;
    void onClosing() override;
};

/// The multi-item makeup kit's task: behaves exactly as MakeupManager.
class MulMakeupManager : public MakeupManager {
public:
    static void fields(eng::Fields<MulMakeupManager> f);
};

/// A spray of water: the water fades out alone as the spray leaves; the fade ends with the haptic
/// and the report.
class SprayController : public PaintController {
public:
    eng::SpriteRenderer* waterFx = nullptr;
    eng::ActionEvent additionalTask;

    static void fields(eng::Fields<SprayController> f);
    void OnSprayComplete();

protected:
    eng::SpriteRenderer* layer() const override { return waterFx; }
};

/// A shower of water: closes the plain way (haptic, slide-out, report).
class ShowerManager : public PaintController {
public:
    eng::SpriteRenderer* waterFx = nullptr;

    static void fields(eng::Fields<ShowerManager> f);
    void ShowerCompleted() { close(); }

protected:
    eng::SpriteRenderer* layer() const override { return waterFx; }
};

/// Shaving foam sprayed on before the razor task, which then clears this same surface.
class ShavingFoam : public PaintController {
public:
    eng::SpriteRenderer* shaveFoam = nullptr;

    ShavingFoam() : PaintController({.successHaptic = false}) {}
    static void fields(eng::Fields<ShavingFoam> f);
    void OnFoamComplete() { close(); }

protected:
    eng::SpriteRenderer* layer() const override { return shaveFoam; }
};

}  // namespace glowcare
