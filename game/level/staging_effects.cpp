/*
 * Runs small timed effects for a level, each started by its component's enable or start event.
 * CameraModifier stores the camera's pose, tweens it to a target and later tweens it back.
 * Sparkles runs an endless routine that picks one image at a time, fades it in and lets it fade
 * out during the next wait. The remaining components either switch something off after a delay or
 * only list the fields and methods that the scene data refers to by name.
 */
#include "game/level/staging_effects.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "game/level/wait_and_action.h"

namespace glowcare {
namespace {
constexpr float kSparkleFade = 1.5f;
constexpr float kSparkleWaitMin = 1.5f, kSparkleWaitMax = 3;
}  // namespace

// --- CameraModifier

void CameraModifier::fields(eng::Fields<CameraModifier> f) {
    f.add("gameCam", &CameraModifier::gameCam);
    f.add("camDesPos", &CameraModifier::camDesPos);
    f.add("camTargetSize", &CameraModifier::camTargetSize);
    f.add("onEnable", &CameraModifier::onEnable);
    f.add("onDisable", &CameraModifier::onDisable);
}

void CameraModifier::OnEnable() {
    camera_ = gameCam ? gameCam : eng::Camera::main();
    if (!camera_ || !onEnable) return;
    // The pose is recorded before the move starts, because OnDisable returns the camera to exactly
    // these two values.
    camInitPos = camera_->transform()->position();
    camInitSize = camera_->orthographicSize;
    moveCamera(camDesPos, camTargetSize, eng::Ease::OutQuad);
}

void CameraModifier::OnDisable() {
    if (!camera_ || !onDisable) return;
    moveCamera(camInitPos, camInitSize, eng::Ease::InQuad);
}

void CameraModifier::moveCamera(eng::Vec3 position, float size, eng::Ease ease) {
    // Both running tweens are stopped first. If the object is disabled within the half second of
    // its zoom, the old tween would otherwise keep writing the same camera while the new one pulls
    // it back.
    moveTween.kill();
    zoomTween.kill();
    // The zoom lambdas capture this local pointer instead of the component, so they touch nothing
    // but the camera.
    eng::Camera* camera = camera_;
    moveTween = eng::tween::move(camera->transform(), position, kSeconds).ease(ease);
    zoomTween = eng::tween::to([camera] { return camera->orthographicSize; },
                               [camera](float v) { camera->orthographicSize = v; }, size, kSeconds)
                    .ease(ease)
                    .target(camera);
}

// --- Sparkles

void Sparkles::fields(eng::Fields<Sparkles> f) {
    f.add("sparkles", &Sparkles::sparkles);
    f.add("lastIndex", &Sparkles::lastIndex);
}

void Sparkles::Start() {
    for (eng::ui::UIImage* sparkle : sparkles)
        if (sparkle) sparkle->gameObject()->SetActive(false);
    if (sparkles.size() < 2)
        eng::Log::warning("Sparkles on '" + gameObject()->path() + "' has " + std::to_string(sparkles.size()) +
                          " images; it needs two or more to vary them");
    if (!sparkles.empty()) StartRoutine(cycle());
}

int Sparkles::nextIndex() {
    const int count = static_cast<int>(sparkles.size());
    // With no image or a single one there is nothing to choose between, and the range 0 to count -
    // 2 below would be invalid.
    if (count < 2) return 0;
    // Drawn among the others, so the same image never comes twice in a row and no redraw is needed.
    int index = std::uniform_int_distribution<int>(0, count - 2)(random_);
    // Closes the gap left by the previous image. With 4 images and lastIndex 2 the draw gives 0, 1
    // or 2, and these become 0, 1 and 3. As lastIndex starts at 0, image 0 is not the first one
    // shown unless the scene sets another value.
    if (index >= lastIndex) index += 1;
    return index;
}

eng::Routine Sparkles::cycle() {
    for (;;) {
        // The wait is at least as long as the fade-out started at the end of the previous round,
        // so one sparkle is gone by about the time the next appears. A full round takes 3 to 4.5
        // seconds.
        co_await eng::seconds(std::uniform_real_distribution<float>(kSparkleWaitMin, kSparkleWaitMax)(random_));
        lastIndex = nextIndex();
        eng::ui::UIImage* sparkle = sparkles[static_cast<std::size_t>(lastIndex)];
        // An empty slot costs one more wait and nothing else. The wait at the top of the loop
        // keeps a list of empty slots from spinning without a pause.
        if (!sparkle) continue;
        // With a single image the last fade-out may still be finishing here, and its callback
        // would switch off the image that is about to be shown.
        eng::tween::kill(sparkle);
        sparkle->gameObject()->SetActive(true);
        sparkle->color = eng::Color::white().withAlpha(0);
        eng::tween::fade(sparkle, 1, kSparkleFade);
        co_await eng::seconds(kSparkleFade);
        eng::tween::fade(sparkle, 0, kSparkleFade).onComplete([sparkle] { sparkle->gameObject()->SetActive(false); });
    }
}

// --- timed switches

void EmojiesHandler::fields(eng::Fields<EmojiesHandler> f) {
    f.add("emoji", &EmojiesHandler::emoji);
    f.add("timeTillShow", &EmojiesHandler::timeTillShow);
}

void EmojiesHandler::OnEnable() {
    // The delay is the time until the emoji is hidden; nothing here switches it on.
    StartRoutine(waitAndAct(timeTillShow, [this] { eng::SetActive(emoji, false); }));
}

void AnimatorManipulator::fields(eng::Fields<AnimatorManipulator> f) {
    f.add("anim", &AnimatorManipulator::anim);
    f.add("animTime", &AnimatorManipulator::animTime);
}

void AnimatorManipulator::Start() {
    StartRoutine(waitAndAct(animTime, [this] {
        if (anim) anim->setEnabled(false);
    }));
}

void LevelIntro::fields(eng::Fields<LevelIntro> f) {
    f.add("introObj", &LevelIntro::introObj);
    f.method("OnIntroComplete", &LevelIntro::OnIntroComplete);
}

void SpriteDeactivation::fields(eng::Fields<SpriteDeactivation> f) {
    f.add("sprites", &SpriteDeactivation::sprites);
    f.add("val", &SpriteDeactivation::val);
}

void AdditionalTask::fields(eng::Fields<AdditionalTask> f) { f.add("addition", &AdditionalTask::addition); }

}  // namespace glowcare
