#include "support/tap_task.h"

#include "engine/tween/tween.h"
#include "game/shell/sound_effects.h"

namespace testing_support {

void TapTask::fields(eng::Fields<TapTask> f) {
    f.add("tasksManager", &TapTask::tasksManager);
    f.add("closeDelay", &TapTask::closeDelay);
    f.add("done", &TapTask::done);
}

void TapTask::OnPointerUp(const eng::PointerEventData&) {
    if (done) return;
    done = true;
    glowcare::playOneShot(glowcare::ClipType::itemPick);
    // Reported from a tween bound to this object, so it survives the task object being switched off.
    eng::tween::scale(transform(), 0.0f, closeDelay).ease(eng::Ease::InBack).onComplete([this] {
        if (tasksManager) tasksManager->OnTaskCompleted();
    });
}

}  // namespace testing_support
