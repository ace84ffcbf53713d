#include "game/tools/pick_and_drop_tools.h"

#include "engine/core/world.h"

namespace glowcare {

void TrashTweezerDrag::Start() {
    DragTool::Start();
    PickTrash(false);
}

void TrashTweezerDrag::PickTrash(bool picked) {
    eng::SetActive(tweezerClose, picked);
    eng::SetActive(tweezerOpen, !picked);
}

void TrashTweezerDrag::TaskCompleted() {
    if (trashManager) trashManager->TrashRemoved();
}

void TweezerDrag::PlayAnimation() {
    if (tweezerAnim) tweezerAnim->Play();
}

void NailCutterDrag::PlayCuttingAnim() {
    if (cuttingAnim) cuttingAnim->Play();
}

}  // namespace glowcare
