#pragma once
// The tools and spots of the squeeze-and-spread tasks. The squeezing tools (tube, bottles, gel)
// only move and squeeze; their controller takes them home at the last spot. Each spot reacts once
// to the squeezing tool's tagged tip: its blob shows, the tube squeezes, the controller counts. The
// spreading tools are painting tools (paint_surface.h) or, for the foundation sponge, a scrub tool,
// resting where their holder slid in.
#include <type_traits>

#include "engine/anim/animation.h"
#include "engine/physics/collider2d.h"
#include "game/tools/paint_surface.h"
#include "game/tools/squeeze_spread_tasks.h"

namespace glowcare {

/// A squeezing tool: locked once taken home, it ignores releases too; a release checks nothing.
class SqueezeTool : public DragTool {
public:
    eng::Animation* squeezeAnim = nullptr;

    void PlayAnimation() {
        if (squeezeAnim) squeezeAnim->Play();
    }
    /// Taken home by the controller: a jump home, then the stage change, then locked.
    virtual void ForceOriginalPos() = 0;

protected:
    SqueezeTool() : DragTool({.releaseGated = true}) {}
    static void squeezeFields(eng::Fields<SqueezeTool> f, const char* animKey);
};

/// A squeezing tool of `Controller`: rests at its destPos and, once home, runs `Landed` (a member
/// function of the controller, or nullptr for none).
template <class Controller, auto Landed>
class SqueezeDrag : public SqueezeTool {
public:
    Controller* controller = nullptr;

    static void fields(eng::Fields<SqueezeDrag> f, const char* controllerKey, const char* animKey) {
        SqueezeTool::squeezeFields(f, animKey);
        f.add(controllerKey, &SqueezeDrag::controller, eng::Required);
    }
    void ForceOriginalPos() override {
        forceReturn(
            true, [this] { landed(); }, seconds_);
    }

protected:
    explicit SqueezeDrag(float seconds = kReturnSeconds) : seconds_(seconds) {}
    const eng::Vec2* restDestination() const override { return controller ? &controller->destPos : nullptr; }

private:
    void landed() {
        if constexpr (!std::is_null_pointer_v<decltype(Landed)>) (controller->*Landed)();
    }
    float seconds_;
};

class TubeDrag : public SqueezeDrag<CreamingController, &CreamingController::AfterApplyingTube> {
public:
    static void fields(eng::Fields<TubeDrag> f);
};

class FoundationBottleDrag : public SqueezeDrag<FoundationManager, &FoundationManager::AfterApplyingFoundation> {
public:
    static void fields(eng::Fields<FoundationBottleDrag> f);
};

class CreamBottleDrag : public SqueezeDrag<CreamAndMassage, &CreamAndMassage::AfterApplyingTube> {
public:
    static void fields(eng::Fields<CreamBottleDrag> f);
};

class ShampoDrag : public SqueezeDrag<ShampoController, &ShampoController::AfterSanitizing> {
public:
    static void fields(eng::Fields<ShampoDrag> f);
};

/// The gel: taken home faster (0.25 s); its controller moves it on by itself.
class GelToolDrag : public SqueezeDrag<ArmpitDirtCleaner, nullptr> {
public:
    static constexpr float kTakeHomeSeconds = 0.25f;
    GelToolDrag() : SqueezeDrag(kTakeHomeSeconds) {}
    static void fields(eng::Fields<GelToolDrag> f);
};

/// A marked spot that takes a blob from the squeezing tool's tip tagged `tag()`: once only, then
/// the spot switches itself off.
class BlobSpot : public eng::Component {
public:
    eng::GameObject* cream = nullptr;
    SqueezeTool* dragTool = nullptr;
    bool isTriggerd = false;

    void OnTriggerEnter2D(eng::Collider2D& other) override;

protected:
    static void spotFields(eng::Fields<BlobSpot> f);
    virtual const char* tag() const = 0;
    virtual void count() = 0;
};

class TubeInteractor : public BlobSpot {
public:
    CreamingController* controller = nullptr;
    static void fields(eng::Fields<TubeInteractor> f);

protected:
    const char* tag() const override { return "Tube"; }
    void count() override;
};

class FoundationBottleInteractor : public BlobSpot {
public:
    FoundationManager* controller = nullptr;
    static void fields(eng::Fields<FoundationBottleInteractor> f);

protected:
    const char* tag() const override { return "SerumLid"; }
    void count() override;
};

class CreamBottleInteractor : public BlobSpot {
public:
    CreamAndMassage* controller = nullptr;
    static void fields(eng::Fields<CreamBottleInteractor> f);

protected:
    const char* tag() const override { return "SerumLid"; }
    void count() override;
};

/// The shampoo spot: the blob grows in (0.5 s), the tutorial hides, the spot's collider goes off.
class ShampoInteractor : public eng::Component {
public:
    static constexpr float kGrowSeconds = 0.5f;

    ShampoController* controller = nullptr;
    eng::GameObject* shampo = nullptr;
    SqueezeTool* dragTool = nullptr;
    eng::GameObject* tutorialObj = nullptr;
    bool isTriggerd = false;

    static void fields(eng::Fields<ShampoInteractor> f);
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

/// The gel spot: the gel squeezes at once, the blob grows in 0.25 s later.
class GelLidInteractor : public eng::Component {
public:
    static constexpr float kBlobDelay = 0.25f;
    static constexpr float kGrowSeconds = 0.5f;

    eng::GameObject* cream = nullptr;
    ArmpitDirtCleaner* controller = nullptr;
    SqueezeTool* dragTool = nullptr;
    bool isTriggerd = false;

    static void fields(eng::Fields<GelLidInteractor> f);
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    eng::Routine blob();
};

/// The applier's blob catcher: a blob ("Cream") it touches is worked in, and the after look shows.
class CreamInteractor : public eng::Component {
public:
    eng::GameObject* afterSprite = nullptr;
    static void fields(eng::Fields<CreamInteractor> f);
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

/// Spreading tools rest where their holder slid in (the spreader's destination).
template <class Controller, void (Controller::*Done)()>
class SpreadTool : public PaintTool<Controller, Done> {
protected:
    explicit SpreadTool(const char* absorbs = nullptr) : PaintTool<Controller, Done>({}, 0.15f), absorbs_(absorbs) {}
    const eng::Vec2* restDestination() const override {
        return this->controller ? &this->controller->spreaderDest : nullptr;
    }
    /// A blob tagged `absorbs` touching the tool is worked in.
    void OnTriggerEnter2D(eng::Collider2D& other) override {
        if (absorbs_ && other.CompareTag(absorbs_)) other.gameObject()->SetActive(false);
    }

private:
    const char* absorbs_;
};

class CreamApplierDrag : public SpreadTool<CreamingController, &CreamingController::OnCompleterCreaming> {
public:
    static void fields(eng::Fields<CreamApplierDrag> f);
};

class MassageStoneDrag : public SpreadTool<CreamAndMassage, &CreamAndMassage::OnCompleterCreaming> {
public:
    static void fields(eng::Fields<MassageStoneDrag> f);
};

class ShampoFoamDrag : public SpreadTool<ShampoController, &ShampoController::AfterSoap> {
public:
    ShampoFoamDrag() : SpreadTool("Shampo") {}
    static void fields(eng::Fields<ShampoFoamDrag> f);
};

class FoamDrag : public SpreadTool<ArmpitDirtCleaner, &ArmpitDirtCleaner::UponFoaming> {
public:
    FoamDrag() : SpreadTool("Cream") {}
    static void fields(eng::Fields<FoamDrag> f);
};

/// The foundation sponge rubs an Erase-mode surface: above 0.85 it is done.
class FoundationFoamDrag : public OneSurfaceScrubTool<FoundationManager, &FoundationManager::FoundationComplete> {
public:
    FoundationFoamDrag() : OneSurfaceScrubTool({}, {.threshold = 0.85f}) {}
    static void fields(eng::Fields<FoundationFoamDrag> f);

protected:
    const eng::Vec2* restDestination() const override { return controller ? &controller->spreaderDest : nullptr; }
};

/// The armpit towel wipes foam and dirt together (both above 0.9); its sprite follows the foam.
class TowelDrag : public ScrubTool<ArmpitDirtCleaner, &ArmpitDirtCleaner::OnCompleterCreaming> {
public:
    eng::ScratchSurface* scratchManagerFoam = nullptr;
    eng::ScratchSurface* scratchManagerDirt = nullptr;
    eng::SpriteRenderer* afterSprt = nullptr;

    static void fields(eng::Fields<TowelDrag> f);

protected:
    const eng::Vec2* restDestination() const override { return controller ? &controller->toweldesPos : nullptr; }
    Surfaces watched() const override { return {scratchManagerFoam, scratchManagerDirt}; }
    void onDragFrame() override { followProgress(afterSprt, scratchManagerFoam); }
    void onReturned() override {
        followProgress(afterSprt, scratchManagerFoam);
        ScrubTool::onReturned();
    }
};

}  // namespace glowcare
