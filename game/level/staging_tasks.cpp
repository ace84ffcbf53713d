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

eng::Routine LevelEnding::show() {
    co_await eng::seconds(kBeforeLook);
    if (!fullGirl.empty())
        eng::SetActive(
            fullGirl[static_cast<std::size_t>(AdConstants::clampedCompleteIndex(static_cast<int>(fullGirl.size())))],
            true);
    eng::SetActive(zoomedGirl, false);
    eng::SetActive(otherSprites, false);
    co_await eng::seconds(kAfterLook);
    report(tasksManager);
}

void FinalLook::Start() {
    if (smileyFace) smileyFace->gameObject()->SetActive(true);
    eng::Sequence fades = eng::tween::sequence();
    fades.target(this);
    for (eng::SpriteRenderer* in : {smileyFace, newBeard, newPoney})
        if (in) fades.join(eng::tween::fade(in, 1, kFadeSeconds));
    for (eng::SpriteRenderer* out : {oldBeard, oldPoney})
        if (out) fades.join(eng::tween::fade(out, 0, kFadeSeconds));
    fades.insertCallback(kFadeSeconds, [this] {
        if (oldBeard) oldBeard->gameObject()->SetActive(false);
        if (oldPoney) oldPoney->gameObject()->SetActive(false);
        report(taskManager);
    });
}

void GenieLamp::OnEnable() {
    if (anim) anim->setEnabled(true);
    StartRoutine(waitAndAct(animDuration, [this] {
        for (eng::ScratchSurface* card : scratchCards) {
            if (!card) continue;
            card->reset();
            card->setProgress(0);
        }
        report(tasksManager);
    }));
}

}  // namespace glowcare
