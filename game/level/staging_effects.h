#pragma once
// Small staging components of the level templates that are not tasks: a camera zoom while a task
// is active, ambient sparkles, a timed emoji, an intro, an animation freeze, a scene event and a
// switch for sprites. All waits and fades run on game time.
#include <random>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/data/action_event.h"
#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/ui_image.h"

namespace glowcare {

/// Zooms the camera onto the part being treated while its task object is active.
class CameraModifier : public eng::Component {
public:
    static constexpr float kSeconds = 0.5f;

    eng::Camera* gameCam = nullptr;  // empty: the main camera
    eng::Vec3 camDesPos{};
    float camTargetSize = 5;
    bool onEnable = true;
    bool onDisable = true;
    eng::Vec3 camInitPos{};
    float camInitSize = 0;

    void OnEnable() override;
    void OnDisable() override;

    static void fields(eng::Fields<CameraModifier> f);

private:
    void moveCamera(eng::Vec3 position, float size, eng::Ease ease);
    eng::Camera* camera_ = nullptr;
    eng::Tween moveTween, zoomTween;
};

/// Sparkles that come and go over the character, never the same one twice in a row.
class Sparkles : public eng::Component {
public:
    std::vector<eng::ui::UIImage*> sparkles;
    int lastIndex = 0;

    void Start() override;

    static void fields(eng::Fields<Sparkles> f);

private:
    eng::Routine cycle();
    int nextIndex();
    std::minstd_rand random_{5};
};

/// Hides its emoji a while after its object is enabled.
class EmojiesHandler : public eng::Component {
public:
    eng::GameObject* emoji = nullptr;
    float timeTillShow = 2;

    void OnEnable() override;

    static void fields(eng::Fields<EmojiesHandler> f);
};

/// Hides the intro when its animation ends (an animation event calls OnIntroComplete).
class LevelIntro : public eng::Component {
public:
    eng::GameObject* introObj = nullptr;

    void OnIntroComplete() { eng::SetActive(introObj, false); }

    static void fields(eng::Fields<LevelIntro> f);
};

/// Freezes an animator on its current frame a while after the level starts.
class AnimatorManipulator : public eng::Component {
public:
    eng::Animator* anim = nullptr;
    float animTime = 1;

    void Start() override;

    static void fields(eng::Fields<AnimatorManipulator> f);
};

/// Raises whatever the template wired to it when its object is enabled.
class AdditionalTask : public eng::Component {
public:
    eng::ActionEvent addition;

    void OnEnable() override { addition.Invoke(); }

    static void fields(eng::Fields<AdditionalTask> f);
};

/// Turns a set of objects on or off when its object is enabled.
class SpriteDeactivation : public eng::Component {
public:
    std::vector<eng::GameObject*> sprites;
    bool val = false;

    void OnEnable() override {
        for (eng::GameObject* sprite : sprites) eng::SetActive(sprite, val);
    }

    static void fields(eng::Fields<SpriteDeactivation> f);
};

}  // namespace glowcare
