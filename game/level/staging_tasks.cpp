/*
 * Plays the short shows that fill a task slot and tells the level's sequencer when each is over.
 * LevelEnding does it in a routine, FinalLook in a tween sequence and GenieLamp with a delayed
 * action, but all of them end in the same report helper. The report comes last in each, since it
 * is the signal that the slot is finished and everything visible must be in its final state by
 * then.
 */
#include "game/level/staging_tasks.h"

#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/level/wait_and_action.h"
#include "game/shell/ad_constants.h"

namespace glowcare {
namespace {
void report(LevelTasksManager* tasks) {
    if (tasks) tasks->OnTaskCompleted();
}
}  // namespace

void LevelEnding::fields(eng::Fields<LevelEnding> f) {
    f.add("tasksManager", &LevelEnding::tasksManager);
    f.add("otherSprites", &LevelEnding::otherSprites);
    f.add("zoomedGirl", &LevelEnding::zoomedGirl);
    f.add("fullGirl", &LevelEnding::fullGirl);
}

eng::Routine LevelEnding::show() {
    co_await eng::seconds(kBeforeLook);
    // An empty list has no valid index, so the picture is skipped and the ending still runs on to
    // its report, 4.5 seconds after the object was enabled.
    if (!fullGirl.empty())
        eng::SetActive(
            fullGirl[static_cast<std::size_t>(AdConstants::clampedCompleteIndex(static_cast<int>(fullGirl.size())))],
            true);
    eng::SetActive(zoomedGirl, false);
    eng::SetActive(otherSprites, false);
    co_await eng::seconds(kAfterLook);
    report(tasksManager);
}

void FinalLook::fields(eng::Fields<FinalLook> f) {
    f.add("taskManager", &FinalLook::taskManager);
    f.add("smileyFace", &FinalLook::smileyFace);
    f.add("oldBeard", &FinalLook::oldBeard);
    f.add("oldPoney", &FinalLook::oldPoney);
    f.add("newBeard", &FinalLook::newBeard);
    f.add("newPoney", &FinalLook::newPoney);
}

void FinalLook::Start() {
    // Only the smile's object is switched on here. The new beard and ponytail are just faded in,
    // so the scene has to keep their objects active.
    if (smileyFace) smileyFace->gameObject()->SetActive(true);
    eng::Sequence fades = eng::tween::sequence();
    fades.target(this);
    for (eng::SpriteRenderer* in : {smileyFace, newBeard, newPoney})
        if (in) fades.join(eng::tween::fade(in, 1, kFadeSeconds));
    for (eng::SpriteRenderer* out : {oldBeard, oldPoney})
        if (out) fades.join(eng::tween::fade(out, 0, kFadeSeconds));
    // Placed at the moment the joined fades end. It is timed on its own, so the task is reported
    // even if no renderer is assigned.
    fades.insertCallback(kFadeSeconds, [this] {
        if (oldBeard) oldBeard->gameObject()->SetActive(false);
        if (oldPoney) oldPoney->gameObject()->SetActive(false);
        report(taskManager);
    });
}

void GenieLamp::fields(eng::Fields<GenieLamp> f) {
    f.add("tasksManager", &GenieLamp::tasksManager);
    f.add("anim", &GenieLamp::anim);
    f.add("scratchCards", &GenieLamp::scratchCards);
    f.add("animDuration", &GenieLamp::animDuration);
}

void GenieLamp::OnEnable() {
    if (anim) anim->setEnabled(true);
    StartRoutine(waitAndAct(animDuration, [this] {
        for (eng::ScratchSurface* card : scratchCards) {
            if (!card) continue;
            // The surfaces are cleared before the report, so the next task on them starts from
            // zero progress.
            card->reset();
            card->setProgress(0);
        }
        report(tasksManager);
    }));
}

}  // namespace glowcare
