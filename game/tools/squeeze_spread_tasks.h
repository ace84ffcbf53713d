#pragma once
// Squeeze-and-spread task controllers: a tube or bottle is dragged onto marked spots, each of which
// gets a blob of product; after the last spot the tube is taken home and leaves, and a spreading
// tool comes in to work the product over a scratch surface (Restore-mode painting, or the
// foundation sponge's Erase-mode rub). Every controller has two holders, or three for the armpit
// task: the first (TaskController's holder) slides in only when the controller first starts. The
// tools and the spots are in squeeze_spread_tools.h.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_surface.h"
#include "game/tools/task_controller.h"

namespace glowcare {

class SqueezeTool;

/// The stage machinery the members share: counting spots, taking the tube home, handing over to
/// the spreader, closing with a fade of the spread layer.
class SqueezeSpreadController : public TaskController {
public:
    static constexpr float kTakeHomeDelay = 0.25f;
    static constexpr float kFadeStep = 0.05f;

    /// The spreader's holder and its two points.
    eng::Transform* spreader = nullptr;
    eng::Vec2 spreaderInit{};
    eng::Vec2 spreaderDest{};
    int currCount = 0;
    int totalCount = 2;

    /// Records where the holders stand; nothing slides in on a later enable.
    void OnEnable() override;
    void Start() override { slideIn(); }

protected:
    using TaskController::TaskController;
    /// The squeezing tool, taken home at the last spot.
    virtual SqueezeTool* squeezer() const = 0;
    /// One spot got its blob; at the total the tube is taken home after `delay`.
    void countSpot(float delay = kTakeHomeDelay);
    /// The tube leaves, then the spreader comes in; `arrived` prepares it.
    void handOver(std::function<void()> arrived);
    /// The spreader leaves; then `then`.
    void spreaderOut(std::function<void()> then);
    /// Fades `layer` with `alongside` (each set to the layer's colour), then reports.
    void fadeAndReport(eng::SpriteRenderer* layer, std::vector<eng::SpriteRenderer*> alongside);

private:
    eng::Routine fade(eng::SpriteRenderer* layer, std::vector<eng::SpriteRenderer*> alongside);
};

/// Cream on four spots, spread with an applier; cream, acne and rashes fade out together.
class CreamingController : public SqueezeSpreadController {
public:
    eng::GameObject* emoji = nullptr;
    SqueezeTool* tubeDrag = nullptr;
    eng::ScratchSurface* scratchManager = nullptr;
    eng::SpriteRenderer* creamLayer = nullptr;
    eng::SpriteRenderer* acne = nullptr;
    std::vector<eng::SpriteRenderer*> rashes;
    eng::GameObject* tutorial = nullptr;

    CreamingController() { totalCount = 4; }
    static void fields(eng::Fields<CreamingController> f);
    void CheckTubeCount() { countSpot(); }
    void AfterApplyingTube();
    void OnCompleterCreaming();

protected:
    SqueezeTool* squeezer() const override { return tubeDrag; }
};

/// Foundation on two spots, rubbed in with a sponge (Erase mode, above 0.85); no fade.
class FoundationManager : public SqueezeSpreadController {
public:
    SqueezeTool* bottleDrag = nullptr;

    static void fields(eng::Fields<FoundationManager> f);
    void CheckCreamCount() { countSpot(); }
    void AfterApplyingFoundation();
    void FoundationComplete();

protected:
    SqueezeTool* squeezer() const override { return bottleDrag; }
};

/// Lotion on two spots, massaged in with a stone; the massage layer and the tan fade out together.
class CreamAndMassage : public SqueezeSpreadController {
public:
    SqueezeTool* bottleDrag = nullptr;
    eng::ScratchSurface* scratchManager = nullptr;
    eng::SpriteRenderer* massageLayer = nullptr;
    eng::SpriteRenderer* tanLegs = nullptr;

    static void fields(eng::Fields<CreamAndMassage> f);
    void CheckCreamCount() { countSpot(); }
    void AfterApplyingTube();
    void OnCompleterCreaming();

protected:
    SqueezeTool* squeezer() const override { return bottleDrag; }
};

/// Shampoo on one spot, worked into foam with a brush; no haptic, no fade.
class ShampoController : public SqueezeSpreadController {
public:
    static constexpr float kBottleHomeDelay = 0.5f;

    SqueezeTool* shampoDrag = nullptr;
    eng::ScratchSurface* scratchManager = nullptr;
    eng::SpriteRenderer* soapFoam = nullptr;

    ShampoController() { totalCount = 1; }
    static void fields(eng::Fields<ShampoController> f);
    void OnEnable() override;
    void ShampoApplied() { countSpot(kBottleHomeDelay); }
    void AfterSanitizing();
    void AfterSoap();

protected:
    SqueezeTool* squeezer() const override { return shampoDrag; }
};

/// The armpit: gel on one spot, foam spread over it, then a towel wipes foam and dirt in one stroke.
class ArmpitDirtCleaner : public SqueezeSpreadController {
public:
    static constexpr float kGelLeaveDelay = 0.35f;

    SqueezeTool* gelDrag = nullptr;
    eng::ScratchSurface* foamCard = nullptr;
    eng::SpriteRenderer* foam = nullptr;
    eng::ScratchSurface* towelCard = nullptr;
    eng::SpriteRenderer* towel = nullptr;
    eng::Transform* towelTool = nullptr;
    eng::Vec2 towelinitPos{};
    eng::Vec2 toweldesPos{};

    ArmpitDirtCleaner() { totalCount = 1; }
    static void fields(eng::Fields<ArmpitDirtCleaner> f);
    void GelApplied();
    void UponFoaming();
    void OnCompleterCreaming();

protected:
    SqueezeTool* squeezer() const override { return gelDrag; }
};

}  // namespace glowcare
