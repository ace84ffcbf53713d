#pragma once
// Hold-to-progress task controllers and their interactors: progress runs only while the tool's
// tagged collider stays in the interactor's trigger (hair fades to its new look, water shrinks away,
// contact time adds up); when the tool leaves, the transition pauses exactly where it is and goes
// on when it comes back. At the end the controller closes. The tools are in hold_progress_tools.h.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_handle.h"
#include "game/shell/clip_type.h"
#include "game/tools/task_controller.h"

namespace eng {
class Animator;
}

namespace glowcare {

class CombDrag;
class StraightnerDrag;

/// Combing: closes without a success haptic once the messy hair is gone.
class CombManager : public TaskController {
public:
    CombManager() : TaskController({.successHaptic = false}) {}
    static void fields(eng::Fields<CombManager> f);
    void HairCombed() { close(); }
};

/// Straightening: closes without a success haptic once the curls are gone.
class HairStraightnerManager : public TaskController {
public:
    HairStraightnerManager() : TaskController({.successHaptic = false}) {}
    static void fields(eng::Fields<HairStraightnerManager> f);
    void HairStraighten() { close(); }
};

/// Saliva suction: closes without a success haptic once the water and the debris are gone.
class SalivaSuckerManager : public TaskController {
public:
    SalivaSuckerManager() : TaskController({.successHaptic = false}) {}
    static void fields(eng::Fields<SalivaSuckerManager> f);
    void WaterSucked() { close(); }
};

/// Blow-drying: the styled hair shows, the messy hair fades (0.25 s), then a success haptic, the
/// dryer's slide-out and the report at once (the report does not wait for the slide-out).
class HairDryer : public TaskController {
public:
    static constexpr float kFadeSeconds = 0.25f;

    eng::SpriteRenderer* messyHairs = nullptr;
    eng::GameObject* styledHairs = nullptr;

    static void fields(eng::Fields<HairDryer> f);
    void HairsDryed();
};

/// The transition the two hair interactors share: every stay step of a collider tagged `Tag`
/// resumes the alpha tween of the old hair, or makes a new one for what is left of `fadeTime`, and
/// keeps the task's sound up; leaving pauses the tween and cuts the sound.
class HairFadeInteractor : public eng::Component {
public:
    std::string Tag;
    float fadeTime = 2.5f;
    float progress = 0;  // 1 - the old hair's alpha

    void OnTriggerStay2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

protected:
    explicit HairFadeInteractor(ClipType clip) : clip_(clip) {}
    /// "Tag", "fadeTime" and "progress".
    static void fadeFields(eng::Fields<HairFadeInteractor> f);
    /// The hair that fades out.
    virtual eng::SpriteRenderer* oldHair() const = 0;
    /// Applies one value of the tween (the old hair's alpha).
    virtual void apply(float alpha) = 0;
    /// Run when the tween completes.
    virtual void fadeEnded() = 0;
    /// Extra work of every stay step.
    virtual void onStay() {}

private:
    ClipType clip_;
    eng::TweenRef fadeTween_;
};

/// Combing: the messy hair gives way to the combed hair (`after`, taken from the comb), with
/// highlight strands that take the combed hair's colour.
class CombInteractor : public HairFadeInteractor {
public:
    CombManager* manager = nullptr;
    CombDrag* dragTool = nullptr;
    eng::SpriteRenderer* messyHair = nullptr;
    std::vector<eng::SpriteRenderer*> whiteHairs;
    bool hairCombed = false;
    eng::SpriteRenderer* after = nullptr;

    CombInteractor() : HairFadeInteractor(ClipType::hairComb) {}
    static void fields(eng::Fields<CombInteractor> f);
    void Start() override;
    void CheckIfFadingCompleted();

protected:
    eng::SpriteRenderer* oldHair() const override { return messyHair; }
    void apply(float alpha) override;
    void fadeEnded() override { CheckIfFadingCompleted(); }
};

/// Straightening: the curled hair gives way to the straight hair; every stay step plays a soft
/// haptic.
class StraightnerIntractor : public HairFadeInteractor {
public:
    HairStraightnerManager* manager = nullptr;
    StraightnerDrag* dragTool = nullptr;
    eng::SpriteRenderer* curledHair = nullptr;
    eng::SpriteRenderer* straighHairs = nullptr;
    bool hairStraighten = false;

    StraightnerIntractor() : HairFadeInteractor(ClipType::hairComb) {}
    static void fields(eng::Fields<StraightnerIntractor> f);
    void CheckIfFadingCompleted();

protected:
    eng::SpriteRenderer* oldHair() const override { return curledHair; }
    void apply(float alpha) override;
    void fadeEnded() override { CheckIfFadingCompleted(); }
    void onStay() override;
};

/// Saliva suction: while the suction collider ("Saliva") stays, the water and every floating object
/// shrink to nothing together, each on its own tween paused and resumed on the same steps.
class SalivaInteractor : public eng::Component {
public:
    static constexpr const char* kTag = "Saliva";

    SalivaSuckerManager* manager = nullptr;
    eng::Transform* water = nullptr;
    std::vector<eng::Transform*> objects;
    float totalShrinkTime = 1.5f;
    float progress = 0;  // 1 - the water's x scale
    bool hasCalledWaterSucked = false;

    static void fields(eng::Fields<SalivaInteractor> f);
    void OnTriggerStay2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;
    void CheckIfShrinkingCompleted();
    bool AllObjectsShrunk() const;

private:
    eng::TweenRef waterTween_;
    std::vector<eng::TweenRef> objectTweens_;
};

/// Blow-drying: contact time with a collider tagged `Tag` adds up over every pass (never reset);
/// the messy hair flutters while in contact. At `fadeTime` the hair is styled.
class DryerInteractor : public eng::Component {
public:
    HairDryer* manager = nullptr;
    std::string Tag;
    eng::GameObject* messyHair = nullptr;
    float fadeTime = 2.5f;
    float timeElapsed = 0;
    bool styled = false;
    bool isTrigger = false;

    static void fields(eng::Fields<DryerInteractor> f);
    void Start() override;
    void Update() override;
    void OnTriggerStay2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

private:
    void flutter(bool on);

    eng::Animator* hairAnim_ = nullptr;
};

}  // namespace glowcare
