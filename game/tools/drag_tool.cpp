/*
 * Carries a tool through press, drag, release and return. Start picks the camera and the rest
 * point Pos; a press stores the offset that drag frames add to the pointer's world point; a
 * release starts a tween to Pos, and its landing runs onReturned. The traits decide which of these
 * steps canDrag blocks, and forceReturn is a separate way home that skips the check.
 */
#include "game/tools/drag_tool.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/pointer_event.h"
#include "engine/tween/tween.h"
#include "game/shell/audio_manager.h"
#include "game/shell/haptic_manager.h"
#include "game/shell/sound_effects.h"

namespace glowcare {

void DragTool::fields(eng::Fields<DragTool> f) {
    f.add("screenPoint", &DragTool::screenPoint);
    f.add("offset", &DragTool::offset);
    f.add("canDrag", &DragTool::canDrag);
    f.add("Pos", &DragTool::Pos);
    f.add("_cam", &DragTool::_cam);
}

void DragTool::boundsFields(eng::Fields<DragTool> f) {
    f.add("minBounds", &DragTool::minBounds);
    f.add("maxBounds", &DragTool::maxBounds);
}

// An override must call this first, as without _cam presses and drags are ignored.
void DragTool::Start() {
    _cam = eng::Camera::main();
    if (!_cam)
        eng::Log::error("DragTool on '" + gameObject()->path() + "': no camera; the tool cannot follow the finger");
    switch (traits_.restPoint) {
        case RestPoint::ControllerDest:
            if (const eng::Vec2* dest = restDestination())
                Pos = {dest->x, dest->y, 0};
            else
                eng::Log::error("DragTool on '" + gameObject()->path() +
                                "': no controller to take the rest point from");
            break;
        case RestPoint::WorldStart:
            Pos = transform()->position();
            break;
        case RestPoint::LocalStart:
            Pos = transform()->localPosition();
            break;
    }
}

eng::Vec3 DragTool::pointerWorld(const eng::PointerEventData& e) const {
    return _cam->ScreenToWorldPoint({e.screenPosition, screenPoint.z});
}

void DragTool::OnPointerDown(const eng::PointerEventData& e) {
    if ((traits_.pressGated && !canDrag) || !_cam) return;
    // Keeps the grabbed point under the finger: with the tool at x 1 and the finger at 0.4 the
    // offset is 0.6, so moving the finger to 1.8 asks for 2.4, which a clamped tool with the
    // default bounds holds at 2.
    offset = transform()->position() - pointerWorld(e);
    if (!traits_.quietPress) {
        playSoftHaptic();
        playOneShot(ClipType::itemPick);
    }
    onPressed();
}

void DragTool::OnPointerDrag(const eng::PointerEventData& e) {
    if ((traits_.dragGated && !canDrag) || !_cam) return;
    eng::Vec3 p = pointerWorld(e) + offset;
    if (traits_.clamped) {
        // std::clamp requires each minimum to be no greater than its maximum.
        p.x = std::clamp(p.x, minBounds.x, maxBounds.x);
        p.y = std::clamp(p.y, minBounds.y, maxBounds.y);
    }
    transform()->setPosition(p);
    if (effectObject) effectObject->SetActive(true);
    startWorkingSound();
    onDragFrame();
}

void DragTool::startWorkingSound() {
    if (traits_.sound == WorkingSound::None || !workingSound) return;
    if (traits_.soundNeedsPlayAudio && !playAudio) return;
    // This runs on every drag frame, so a sound already playing must be left alone or it would
    // restart each frame.
    if (workingSound->isPlaying() || !AudioManager::soundOn()) return;
    if (traits_.sound == WorkingSound::Restart)
        workingSound->Play();
    else
        workingSound->PlayOneShot(workingSound->clip);
}

void DragTool::OnPointerUp(const eng::PointerEventData&) {
    // Sound and effect end before the gate, so a tool locked in mid-drag does not leave them
    // running.
    if (workingSound) workingSound->Stop();
    if (effectObject) effectObject->SetActive(false);
    onReleased();
    if (traits_.releaseGated && !canDrag) return;
    returnHome();
}

void DragTool::returnHome() {
    // Bound to this tool's transform, so destroying the tool ends the tween and its callback.
    auto landed = [this] {
        // Snaps to the exact rest point before the check, so onReturned sees the tool at home.
        transform()->setLocalPosition(Pos);
        onReturned();
    };
    if (traits_.returnMove == ReturnMove::Jump)
        eng::tween::localJump(transform(), Pos, kJumpHeight, 1, kReturnSeconds).onComplete(landed);
    else
        eng::tween::localMove(transform(), Pos, kReturnSeconds).onComplete(landed);
}

void DragTool::forceReturn(bool lock, std::function<void()> landed, float seconds) {
    eng::tween::localJump(transform(), Pos, kJumpHeight, 1, seconds).onComplete([this, lock, landed] {
        transform()->setLocalPosition(Pos);
        // The callback runs before the lock, so a callback that sets canDrag to true is overruled
        // when `lock` is set.
        if (landed) landed();
        if (lock) canDrag = false;
    });
}

}  // namespace glowcare
