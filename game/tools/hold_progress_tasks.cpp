/*
 * Turns trigger contact into task progress and tells the matching controller when the work is
 * done. For hair and saliva, each stay step goes through holdOn, which keeps one tween per target
 * going; the tween's completion callback runs a check that sets a flag and calls the controller.
 * The dryer differs: its trigger callbacks only set isTrigger, and Update adds up frame time until
 * fadeTime. The progress values are written by the tweens and read back only to size a new tween.
 */
#include "game/tools/hold_progress_tasks.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "game/shell/haptic_manager.h"
#include "game/shell/sound_effects.h"
#include "game/tools/hold_progress_tools.h"

namespace glowcare {

namespace {

// An alpha this close to 0 counts as gone, so the end check does not depend on the tween landing
// on exactly 0.
constexpr float kAlphaTolerance = 1e-5f;
// 1e-10 is 1e-5 squared, so a scale vector shorter than 1e-5 counts as nothing.
constexpr float kScaleTolerance = 1e-10f;  // on the squared length

// Compares the squared length, which needs no square root and requires x, y and z all to be near
// zero; one flattened axis is not enough.
bool shrunk(const eng::Transform* t) {
    eng::Vec3 s = t->localScale();
    return s.x * s.x + s.y * s.y + s.z * s.z < kScaleTolerance;
}

/// Resumes a paused transition, or starts a new one when the last has finished.
template <class Make>
void holdOn(eng::TweenRef& tween, Make make) {
    // `make` is called only when no tween is active, so whatever it computes, such as the
    // remaining duration, is taken at that moment and not on every stay step.
    if (tween.isActive())
        tween.resume();
    else
        tween = make();
}

}  // namespace

// --- controllers

void CombManager::fields(eng::Fields<CombManager> f) {
    TaskController::fields(f, "combTool");
    f.method("HairCombed", &CombManager::HairCombed);
}

void HairStraightnerManager::fields(eng::Fields<HairStraightnerManager> f) {
    TaskController::fields(f, "straightnerTool");
    f.method("HairStraighten", &HairStraightnerManager::HairStraighten);
}

void SalivaSuckerManager::fields(eng::Fields<SalivaSuckerManager> f) {
    TaskController::fields(f, "salivaTool");
    f.method("WaterSucked", &SalivaSuckerManager::WaterSucked);
}

void HairDryer::fields(eng::Fields<HairDryer> f) {
    TaskController::fields(f, "dryer");
    f.add("messyHairs", &HairDryer::messyHairs, eng::Required);
    f.add("styledHairs", &HairDryer::styledHairs);
    f.method("HairsDryed", &HairDryer::HairsDryed);
}

// closeOnce lets only the first call through. The styled hair is switched on before the fade so
// that it is already there as the messy hair thins out. The callback holds `this`, so the
// controller has to outlive the fade.
void HairDryer::HairsDryed() {
    if (!closeOnce()) return;
    eng::SetActive(styledHairs, true);
    eng::tween::fade(messyHairs, 0, kFadeSeconds).onComplete([this] {
        playSuccessHaptic();
        slide(holder, initPos, kSlideOutSeconds, eng::Ease::InBack, [] {});
        report();
    });
}

// --- the hair fade

void HairFadeInteractor::fadeFields(eng::Fields<HairFadeInteractor> f) {
    f.add("Tag", &HairFadeInteractor::Tag);
    f.add("fadeTime", &HairFadeInteractor::fadeTime);
    f.add("progress", &HairFadeInteractor::progress);
}

void HairFadeInteractor::OnTriggerStay2D(eng::Collider2D& other) {
    if (!other.CompareTag(Tag)) return;
    holdOn(fadeTween_, [this] {
        // The tween starts from the alpha the hair has now and gets only the unused share of the
        // time: with fadeTime 2.5 and progress 0.4 it lasts 1.5 s. Once progress is 1 the duration
        // is 0, and the subclass's done flag keeps a further completion from reaching the manager
        // again.
        return eng::tween::to([this] { return oldHair()->color.a; }, [this](float a) { apply(a); }, 0,
                              fadeTime * (1 - progress))
            .ease(eng::Ease::InOutQuad)
            .target(this)
            .onComplete([this] { fadeEnded(); });
    });
    keepSfx(clip_);
    onStay();
}

void HairFadeInteractor::OnTriggerExit2D(eng::Collider2D& other) {
    if (!other.CompareTag(Tag)) return;
    // Paused, not dropped: the handle keeps the tween's place on its easing curve for the next
    // stay step.
    fadeTween_.pause();
    cutSfx();
}

// --- CombInteractor

void CombInteractor::fields(eng::Fields<CombInteractor> f) {
    f.add("manager", &CombInteractor::manager, eng::Required);
    f.add("dragTool", &CombInteractor::dragTool, eng::Required);
    f.add("messyHair", &CombInteractor::messyHair, eng::Required);
    f.add("whiteHairs", &CombInteractor::whiteHairs);
    fadeFields(f);
    f.add("hairCombed", &CombInteractor::hairCombed);
    f.method("CheckIfFadingCompleted", &CombInteractor::CheckIfFadingCompleted);
}

// Takes the combed hair from the comb, so the comb's `after` must be set by the time this runs.
// Its alpha goes to 0 so that only the messy hair shows before the first stroke.
void CombInteractor::Start() {
    after = dragTool->GetAfterSprite();
    if (after) after->color.a = 0;
}

// Called with each tween value. At alpha 0.3 the messy hair is at 0.3, while the combed hair, the
// strands and progress are at 0.7.
void CombInteractor::apply(float alpha) {
    messyHair->color.a = alpha;
    // Only the red, green and blue of this copy matter, since withAlpha replaces its alpha below.
    // Without a combed hair sprite the strands turn white.
    eng::Color combed = after ? after->color : eng::Color::white();
    if (after) after->color.a = 1 - alpha;
    for (auto* strand : whiteHairs)
        if (strand) strand->color = combed.withAlpha(1 - alpha);
    progress = 1 - alpha;
}

// Also registered by name, so it tests the alpha itself and does not assume the fade has ended.
// The flag is set before the manager is called, which keeps the task from being closed twice.
void CombInteractor::CheckIfFadingCompleted() {
    if (hairCombed || std::fabs(messyHair->color.a) > kAlphaTolerance) return;
    hairCombed = true;
    messyHair->gameObject()->SetActive(false);
    manager->HairCombed();
}

// --- StraightnerIntractor

void StraightnerIntractor::fields(eng::Fields<StraightnerIntractor> f) {
    f.add("manager", &StraightnerIntractor::manager, eng::Required);
    f.add("dragTool", &StraightnerIntractor::dragTool);
    f.add("curledHair", &StraightnerIntractor::curledHair, eng::Required);
    f.add("straighHairs", &StraightnerIntractor::straighHairs);
    fadeFields(f);
    f.add("hairStraighten", &StraightnerIntractor::hairStraighten);
    f.method("CheckIfFadingCompleted", &StraightnerIntractor::CheckIfFadingCompleted);
}

// The two alphas add up to 1 at each step, so the looks cross over evenly; without a straight hair
// sprite the curls just fade and progress still advances.
void StraightnerIntractor::apply(float alpha) {
    curledHair->color.a = alpha;
    if (straighHairs) straighHairs->color.a = 1 - alpha;
    progress = 1 - alpha;
}

void StraightnerIntractor::onStay() { playSoftHaptic(); }

// Same guard as in combing: a call while the curls are still visible, or after the flag is set,
// does nothing.
void StraightnerIntractor::CheckIfFadingCompleted() {
    if (hairStraighten || std::fabs(curledHair->color.a) > kAlphaTolerance) return;
    hairStraighten = true;
    curledHair->gameObject()->SetActive(false);
    manager->HairStraighten();
}

// --- SalivaInteractor

void SalivaInteractor::fields(eng::Fields<SalivaInteractor> f) {
    f.add("manager", &SalivaInteractor::manager, eng::Required);
    f.add("water", &SalivaInteractor::water, eng::Required);
    f.add("objects", &SalivaInteractor::objects);
    f.add("totalShrinkTime", &SalivaInteractor::totalShrinkTime);
    f.add("progress", &SalivaInteractor::progress);
    f.add("hasCalledWaterSucked", &SalivaInteractor::hasCalledWaterSucked);
    f.method("CheckIfShrinkingCompleted", &SalivaInteractor::CheckIfShrinkingCompleted);
}

void SalivaInteractor::OnTriggerStay2D(eng::Collider2D& other) {
    if (!other.CompareTag(kTag)) return;
    // One duration for the water and the objects, so tweens made on the same step end together:
    // with totalShrinkTime 1.5 and progress 0.4 it is 0.9 s. It is used only if holdOn has to make
    // a tween.
    const float seconds = totalShrinkTime * (1 - progress);
    auto shrink = [seconds](eng::Transform* t) {
        return eng::tween::scale(t, eng::Vec3{0, 0, 0}, seconds).ease(eng::Ease::InOutQuad);
    };
    holdOn(waterTween_, [&] {
        // Progress is counted from an x scale of 1: at 0.25 it reads 0.75. The water alone drives
        // it; the objects' scales are not looked at.
        return shrink(water).onUpdate([this] { progress = 1 - water->localScale().x; }).onComplete([this] {
            CheckIfShrinkingCompleted();
        });
    });
    // Keeps one handle per object at the same index. Resizing to the same size leaves the handles
    // alone, so running tweens survive the repeated stay steps; reordering `objects` in mid-task
    // would pair them wrongly.
    objectTweens_.resize(objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i]) continue;
        // Each object's tween calls the shared check when it completes, because any of them may be
        // the last to finish.
        holdOn(objectTweens_[i],
               [&] { return shrink(objects[i]).onComplete([this] { CheckIfShrinkingCompleted(); }); });
    }
    keepSfx(ClipType::waterSuck);
}

void SalivaInteractor::OnTriggerExit2D(eng::Collider2D& other) {
    if (!other.CompareTag(kTag)) return;
    waterTween_.pause();
    for (auto& tween : objectTweens_) tween.pause();
    cutSfx();
}

// Null entries are passed over and an empty list gives true, so with no objects the water alone
// decides.
bool SalivaInteractor::AllObjectsShrunk() const {
    for (const auto* o : objects)
        if (o && !shrunk(o)) return false;
    return true;
}

// With water and two objects this runs once per finished tween, three times in all. The early
// calls return because something still has size, and the flag stops calls that come after the
// manager was told.
void SalivaInteractor::CheckIfShrinkingCompleted() {
    if (hasCalledWaterSucked || !shrunk(water) || !AllObjectsShrunk()) return;
    hasCalledWaterSucked = true;
    manager->WaterSucked();
}

// --- DryerInteractor

void DryerInteractor::fields(eng::Fields<DryerInteractor> f) {
    f.add("manager", &DryerInteractor::manager, eng::Required);
    f.add("Tag", &DryerInteractor::Tag);
    f.add("messyHair", &DryerInteractor::messyHair);
    f.add("fadeTime", &DryerInteractor::fadeTime);
    f.add("timeElapsed", &DryerInteractor::timeElapsed);
    f.add("styled", &DryerInteractor::styled);
    f.add("isTrigger", &DryerInteractor::isTrigger);
}

// The animator is looked up once and kept; it stays null when there is no messy hair, which
// flutter allows for.
void DryerInteractor::Start() {
    if (messyHair) hairAnim_ = messyHair->GetComponent<eng::Animator>();
}

// Adds frame time, not physics steps, and only while in contact, so leaving the trigger keeps the
// sum. The last frame may overshoot: 2.49 plus 0.02 gives 2.51, which passes a fadeTime of 2.5.
// `styled` is set first so that HairsDryed is called from here once.
void DryerInteractor::Update() {
    if (!isTrigger || styled) return;
    timeElapsed += eng::Time::deltaTime();
    if (timeElapsed < fadeTime) return;
    styled = true;
    manager->HairsDryed();
}

void DryerInteractor::OnTriggerStay2D(eng::Collider2D& other) {
    if (other.CompareTag(Tag)) flutter(true);
}

void DryerInteractor::OnTriggerExit2D(eng::Collider2D& other) {
    if (other.CompareTag(Tag)) flutter(false);
}

// Runs on every stay step, so it must be harmless to repeat. After `styled` is set, Update ignores
// isTrigger, but the animator still follows the contact.
void DryerInteractor::flutter(bool on) {
    isTrigger = on;
    if (hairAnim_) hairAnim_->setEnabled(on);
}

}  // namespace glowcare
