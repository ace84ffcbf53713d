/*
 * Carries out the tasks in which a tool removes pieces, from the trigger contact to the closing of
 * the task. For masses, wax pieces and nail tips, a contact sets a flag that shuts out repeat
 * touches, a delayed sequence swaps the piece for loose pictures or a copy, and the piece then
 * calls its controller, which counts it. Trash takes another path: the trigger keeps the count
 * itself and tells the tool, which passes the completion on to the controller. The inner ear plug
 * is a single piece, so it has a closing guard but no count.
 */
#include "game/tools/pick_and_drop_tasks.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tween.h"
#include "game/level/wait_and_action.h"
#include "game/shell/haptic_manager.h"
#include "game/shell/sound_effects.h"
#include "game/tools/pick_and_drop_tools.h"
#include "game/tools/step_fade.h"

namespace glowcare {
// Null is accepted and does nothing, so callers can pass an unset copy. A piece without a body is
// reported with its path and not made to fall; the callers start their fade regardless, so the
// task still moves on.
void dropPiece(eng::Component* piece) {
    if (!piece) return;
    if (auto* body = piece->GetComponent<eng::Rigidbody2D>())
        body->bodyType = eng::RigidbodyType2D::Dynamic;
    else
        eng::Log::warning(piece->gameObject()->path() + ": a dropped piece has no Rigidbody2D to fall with");
}

bool PieceCounter::countPiece(int& count, int total) {
    count += 1;
    // The count is tested before closeOnce, so the one closing is not used up early. With a total
    // of 7, calls one to six stop at the comparison, the seventh claims the closing, and an eighth
    // finds it claimed and returns false.
    if (count < total || !closeOnce()) return false;
    playSuccessHaptic();
    return true;
}

void PieceCounter::closeBringingHome(float delay) {
    // Each step starts from the callback of the one before it, so the slide-out cannot begin while
    // the tool is still on its way home.
    WaitAndAction(delay, [this] { bringHome([this] { slideOut(); }); });
}

void ClippedPiece::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.CompareTag(tag_) || isClipped) return;
    // The flag goes up before the routine starts. The routine spans several waits, and a second
    // contact during them would otherwise start another one and count the piece twice.
    isClipped = true;
    clipping = StartRoutine(clip());
}

void TrashManager::fields(eng::Fields<TrashManager> f) {
    TaskController::fields(f, "tweezerTool");
    f.method("TrashRemoved", &TrashManager::TrashRemoved);
}

void TrashInteractor::fields(eng::Fields<TrashInteractor> f) {
    f.add("dragTool", &TrashInteractor::dragTool);
    f.add("Tag", &TrashInteractor::Tag);
    f.add("trashObj", &TrashInteractor::trashObj);
    f.add("pickedTrash", &TrashInteractor::pickedTrash);
    f.add("waitTime", &TrashInteractor::waitTime);
    f.add("canPickAnother", &TrashInteractor::canPickAnother);
    f.add("taskCompleted", &TrashInteractor::taskCompleted);
}

void TweezerController::fields(eng::Fields<TweezerController> f) {
    TaskController::fields(f, "tweezer");
    f.add("totalMasses", &TweezerController::totalMasses);
    f.add("clippedMassCount", &TweezerController::clippedMassCount);
    f.method("CheckCompleted", &TweezerController::CheckCompleted);
}

void ClippedMass::fields(eng::Fields<ClippedMass> f) {
    f.add("tweezerController", &ClippedMass::tweezerController);
    f.add("mass", &ClippedMass::mass);
    f.add("clippedMass1", &ClippedMass::clippedMass1);
    f.add("clippedMass2", &ClippedMass::clippedMass2);
    f.add("toolDrag", &ClippedMass::toolDrag);
    f.add("isClipped", &ClippedMass::isClipped);
    f.add("clipping", &ClippedMass::clipping);
}

void WaxClipperController::fields(eng::Fields<WaxClipperController> f) {
    TaskController::fields(f, "clipper");
    f.add("totalWax", &WaxClipperController::totalWax);
    f.add("clippedWaxCount", &WaxClipperController::clippedWaxCount);
    f.add("col1", &WaxClipperController::col1);
    f.add("col2", &WaxClipperController::col2);
    f.method("CheckCompleted", &WaxClipperController::CheckCompleted);
}

void WaxClipperInteractor::fields(eng::Fields<WaxClipperInteractor> f) {
    f.add("waxController", &WaxClipperInteractor::waxController);
    f.add("wax", &WaxClipperInteractor::wax);
    f.add("tutorial", &WaxClipperInteractor::tutorial);
    f.add("waxOut", &WaxClipperInteractor::waxOut);
    f.add("toolDrag", &WaxClipperInteractor::toolDrag);
    f.add("isClipped", &WaxClipperInteractor::isClipped);
    f.add("clipping", &WaxClipperInteractor::clipping);
}

void InnerEarWax::fields(eng::Fields<InnerEarWax> f) {
    TaskController::fields(f, "clipper");
    f.add("waxParent", &InnerEarWax::waxParent);
    f.add("clipperAnimTool", &InnerEarWax::clipperAnimTool);
    f.add("anim", &InnerEarWax::anim);
    f.add("waxSprt", &InnerEarWax::waxSprt);
    f.method("ClipWax", &InnerEarWax::ClipWax);
}

void EarWaxInteractor::fields(eng::Fields<EarWaxInteractor> f) {
    f.add("waxController", &EarWaxInteractor::waxController);
    f.add("tutorial", &EarWaxInteractor::tutorial);
    f.add("tool", &EarWaxInteractor::tool);
    f.add("isClipped", &EarWaxInteractor::isClipped);
}

// The keys are strings of their own, spelled like the members here, colObbj included. Renaming a
// member does not rename its key.
void NailCutterController::fields(eng::Fields<NailCutterController> f) {
    TaskController::fields(f, "cutter");
    f.add("allNails", &NailCutterController::allNails);
    f.add("colObbj", &NailCutterController::colObbj);
    f.add("cuttedNailCount", &NailCutterController::cuttedNailCount);
    f.method("CheckCompleted", &NailCutterController::CheckCompleted);
}

void Nails::fields(eng::Fields<Nails> f) {
    f.add("cuttedNail", &Nails::cuttedNail);
    f.add("nailController", &Nails::nailController);
    f.add("precisePos", &Nails::precisePos);
    f.add("isCutted", &Nails::isCutted);
    f.add("nailCutterTool", &Nails::nailCutterTool);
}

void DroppingNail::fields(eng::Fields<DroppingNail> f) {
    f.add("nailSpriteRenderer", &DroppingNail::nailSpriteRenderer);
}

// --- trash picking

void TrashInteractor::OnTriggerEnter2D(eng::Collider2D& other) {
    // A contact made while a copy is still held is dropped, not queued; that piece has to be
    // touched again after the release.
    if (!other.CompareTag(Tag) || !canPickAnother) return;
    for (eng::SpriteRenderer* copy : trashObj) {
        // The touched piece and its held copy are paired by equal object names, and the search
        // stops at the first match, so names in trashObj need to be distinct. The closing total is
        // the size of this list, so it should hold one copy for each piece to pick.
        if (!copy || copy->name() != other.name()) continue;
        other.gameObject()->SetActive(false);
        copy->gameObject()->SetActive(true);
        canPickAnother = false;
        playOneShot(ClipType::DirtPick);
        pickedTrash += 1;
        if (dragTool) dragTool->PickTrash(true);
        StartRoutine(waitAndAct(waitTime, [this, copy] { drop(copy); }));
        break;
    }
}

// Picking is allowed again before the fade starts, so the next piece can be taken while this copy
// is still fading and several fades may overlap.
void TrashInteractor::drop(eng::SpriteRenderer* copy) {
    dropPiece(copy);
    if (dragTool) dragTool->PickTrash(false);
    canPickAnother = true;
    // The copy is a child of the tweezer, like this trigger, so the tween never outlives `this`.
    eng::tween::fade(copy, 0, kFadeSeconds).onComplete([this, copy] {
        copy->gameObject()->SetActive(false);
        // With two pieces and a waitTime of 0.25: the first, picked at 0 s, fades from 0.25 to
        // 1.25 s; the second, picked at 0.5 s, raises pickedTrash to 2. The first fade's end
        // therefore completes the task, and the second's, at 1.75 s, finds taskCompleted set and
        // only hides its copy.
        if (pickedTrash < static_cast<int>(trashObj.size()) || taskCompleted) return;
        taskCompleted = true;
        if (dragTool) dragTool->TaskCompleted();
    });
}

// --- mass clipping

void ClippedMass::hideBites() {
    // The null test guards the gameObject() call; an unset picture reaches SetActive as a null
    // object.
    eng::SetActive(clippedMass1 ? clippedMass1->gameObject() : nullptr, false);
    eng::SetActive(clippedMass2 ? clippedMass2->gameObject() : nullptr, false);
}

eng::Routine ClippedMass::clip() {
    playSoftHaptic();
    playOneShot(ClipType::massClipper);
    if (toolDrag) toolDrag->PlayAnimation();
    eng::SetActive(mass, false);
    if (clippedMass1) {
        clippedMass1->gameObject()->SetActive(true);
        // Started as a separate routine rather than awaited, so the wait for the second bite runs
        // alongside this fade instead of after it.
        StartRoutine(stepFadeOut(clippedMass1, kFadeStep, [this] { hideBites(); }));
    }
    co_await eng::seconds(kSecondBite);
    if (toolDrag) toolDrag->PlayAnimation();
    if (clippedMass2) {
        clippedMass2->gameObject()->SetActive(true);
        // This fade is awaited, which keeps the count below from happening before it ends. If
        // clippedMass2 is unset, the mass is counted right after the 0.75 s wait.
        co_await stepFadeOut(clippedMass2, kFadeStep, [this] { hideBites(); });
    }
    if (tweezerController) tweezerController->CheckCompleted();
}

// --- wax clipping

void WaxClipperController::OnEnable() {
    TaskController::OnEnable();
    eng::SetActive(col1, true);
    eng::SetActive(col2, false);
}

// With totalWax at 2, the first call leaves the count at 1 and moves the live target from col1 to
// col2; the second reaches 2 and starts the closing.
void WaxClipperController::CheckCompleted() {
    if (countPiece(clippedWaxCount, totalWax)) return WaitAndAction(kCloseDelay, [this] { slideOut(); });
    // Reached with a full count only when the closing was already claimed; returning here keeps
    // col2 from being switched on again.
    if (clippedWaxCount >= totalWax) return;
    eng::SetActive(col1, false);
    eng::SetActive(col2, true);
}

eng::Routine WaxClipperInteractor::clip() {
    playOneShot(ClipType::DirtPick);
    eng::SetActive(tutorial, false);
    eng::SetActive(wax, false);
    if (waxOut) waxOut->gameObject()->SetActive(true);
    co_await eng::seconds(kStep);
    if (toolDrag) toolDrag->ForceOriginalPos();
    co_await eng::seconds(kStep);
    dropPiece(waxOut);
    co_await stepFadeOut(waxOut, kFadeStep);
    if (waxController) waxController->CheckCompleted();
}

// --- inner ear wax

void EarWaxInteractor::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.CompareTag("WaxClipper") || isClipped) return;
    isClipped = true;
    playOneShot(ClipType::DirtPick);
    eng::SetActive(tutorial, false);
    // The player's tool is hidden before ClipWax shows the animated one, so the two are not on
    // screen together.
    eng::SetActive(tool, false);
    if (waxController) waxController->ClipWax();
}

void InnerEarWax::ClipWax() {
    // The closing is claimed at the start of the sequence, not at its end, so another call during
    // the animation changes nothing.
    if (!closeOnce()) return;
    eng::SetActive(clipperAnimTool, true);
    if (anim) anim->setEnabled(true);
    playSuccessHaptic();
    StartRoutine(pullOut());
}

// The second wait is the remainder, 2.5 - 0.5 = 2 s, so kPullDelay counts from the touch and not
// from the sound. With the 2 s fade the task reports about 4.5 s after the touch.
eng::Routine InnerEarWax::pullOut() {
    co_await eng::seconds(kSoundDelay);
    playOneShot(ClipType::waxClean);
    co_await eng::seconds(kPullDelay - kSoundDelay);
    auto done = [this] {
        eng::SetActive(waxParent, false);
        report();
    };
    // Without a sprite there is no fade to wait for, so the parent is hidden and the task reported
    // straight away.
    if (!waxSprt) co_return done();
    dropPiece(waxSprt);
    eng::tween::fade(waxSprt, 0, kFadeSeconds).onComplete(done);
}

// --- nail cutting

void NailCutterController::onArrived() { eng::SetActive(colObbj, true); }

void Nails::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.CompareTag("NailCutter") || isCutted) return;
    // Set before the tool is looked up, so a failed lookup is logged once and not repeated at each
    // later touch.
    isCutted = true;
    // The tagged collider may sit on a child of the cutter, hence the search up through its
    // parents.
    nailCutterTool = other.gameObject()->GetComponentInParent<NailCutterDrag>();
    if (!nailCutterTool)
        return eng::Log::error(gameObject()->path() + ": the collider '" + other.gameObject()->path() +
                               "' tagged NailCutter has no NailCutterDrag; this nail tip stays uncut");
    playSoftHaptic();
    nailCutterTool->PlayCuttingAnim();
    playOneShot(ClipType::nailCut);
    StartRoutine(waitAndAct(kCutDelay, [this] { dropCopy(); }));
}

void Nails::dropCopy() {
    if (cuttedNail) {
        if (eng::GameObject* copy = eng::Instantiate(*cuttedNail)) {
            // The copy takes the tip's position shifted by precisePos, which is added as it stands
            // and not turned with the tip; only the rotation about Z is carried over.
            copy->transform()->setPosition(transform()->position() + precisePos);
            copy->transform()->setEulerZ(transform()->eulerZ());
        }
    } else {
        eng::Log::error(gameObject()->path() + ": the nail tip has no 'cuttedNail' template to drop");
    }
    // Counted outside the template check, so a tip without a copy to drop still brings the task
    // closer to its total.
    if (nailController) nailController->CheckCompleted();
    gameObject()->SetActive(false);
}

void DroppingNail::Start() {
    // An unset renderer falls back to the one on this same object. The object destroys itself when
    // the fade ends, so whoever spawned it has nothing to tidy up.
    if (!nailSpriteRenderer) nailSpriteRenderer = GetComponent<eng::SpriteRenderer>();
    StartRoutine(stepFadeOut(nailSpriteRenderer, kFadeStep, [this] { eng::Destroy(gameObject()); }));
}

}  // namespace glowcare
