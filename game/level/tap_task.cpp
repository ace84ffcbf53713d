#include "game/level/tap_task.h"

#include "engine/tween/tween.h"
#include "game/level/level_audio.h"

namespace glowcare {

void TapTask::OnPointerUp(const eng::PointerEventData&) {
    if (done) return;
    done = true;
    playOneShot(ClipType::itemPick);
    // Reported from a tween bound to this object, so it survives the task object being switched off.
    eng::tween::scale(transform(), 0.0f, closeDelay).ease(eng::Ease::InBack).onComplete([this] {
        if (tasksManager) tasksManager->OnTaskCompleted();
    });
}

}  // namespace glowcare
