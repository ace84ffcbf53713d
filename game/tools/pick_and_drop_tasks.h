#pragma once
// Pick-and-drop task controllers and the pieces they remove: a gripping or cutting tool touches a
// piece on the body (litter, a lump of dead skin, a plug of ear wax, a nail tip); the piece
// disappears, a loose copy falls or is pulled away and fades, and it is counted. At the task's
// total the controller closes and reports. The tools are in pick_and_drop_tools.h.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/data/scene_loader.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/tools/task_controller.h"

namespace glowcare {

class TrashTweezerDrag;
class TweezerDrag;
class WaxClipperDrag;
class NailCutterDrag;

/// Makes a held piece fall: its 2D body turns dynamic.
void dropPiece(eng::Component* piece);

/// The controllers that count removed pieces up to a total and then close with a success haptic.
class PieceCounter : public TaskController {
protected:
    /// One more piece in `count`; true once, when it first reaches `total`, after the success
    /// haptic: the caller then closes.
    bool countPiece(int& count, int total);
    /// After `delay` the holder moves back to destPos (bringing home a tool still in the player's
    /// hand), then slides out and reports.
    void closeBringingHome(float delay);
};

/// A piece the tool carrying `tag` clips off at its first touch, which starts its clip routine.
class ClippedPiece : public eng::Component {
public:
    bool isClipped = false;
    eng::RoutineId clipping = 0;

    void OnTriggerEnter2D(eng::Collider2D& other) final;

protected:
    explicit ClippedPiece(const char* tag) : tag_(tag) {}
    virtual eng::Routine clip() = 0;

private:
    const char* tag_;
};

// --- trash picking

/// Closes without a success haptic.
class TrashManager : public TaskController {
public:
    TrashManager() : TaskController({.successHaptic = false}) {}
    static void fields(eng::Fields<TrashManager> f);
    void TrashRemoved() { close(); }
};

/// The trigger on the tweezer's tip: picks one piece at a time, holds its copy for waitTime, then
/// drops it; the task closes at the end of the first fade that finishes once every piece is picked.
class TrashInteractor : public eng::Component {
public:
    static constexpr float kFadeSeconds = 1;

    TrashTweezerDrag* dragTool = nullptr;
    std::string Tag;
    std::vector<eng::SpriteRenderer*> trashObj;
    int pickedTrash = 0;
    float waitTime = 0.25f;
    bool canPickAnother = true;
    bool taskCompleted = false;

    static void fields(eng::Fields<TrashInteractor> f);
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    void drop(eng::SpriteRenderer* copy);
};

// --- mass clipping

class TweezerController : public PieceCounter {
public:
    static constexpr float kHomeDelay = 0.25f;

    int totalMasses = 7;
    int clippedMassCount = 0;

    static void fields(eng::Fields<TweezerController> f);
    void CheckCompleted() {
        if (countPiece(clippedMassCount, totalMasses)) closeBringingHome(kHomeDelay);
    }
};

/// A lump of dead skin: the tweezer's touch pulls it off in two bites, each a picture that
/// step-fades; it is counted when the second fade ends.
class ClippedMass : public ClippedPiece {
public:
    static constexpr float kSecondBite = 0.75f;
    static constexpr float kFadeStep = 0.05f;

    TweezerController* tweezerController = nullptr;
    eng::GameObject* mass = nullptr;
    eng::SpriteRenderer* clippedMass1 = nullptr;
    eng::SpriteRenderer* clippedMass2 = nullptr;
    TweezerDrag* toolDrag = nullptr;

    ClippedMass() : ClippedPiece("Tweezer") {}
    static void fields(eng::Fields<ClippedMass> f);

private:
    eng::Routine clip() override;
    void hideBites();
};

// --- wax clipping

/// Two pieces clipped in a fixed order: only the current piece's target collider is live.
class WaxClipperController : public PieceCounter {
public:
    static constexpr float kCloseDelay = 0.1f;

    int totalWax = 2;
    int clippedWaxCount = 0;
    eng::GameObject* col1 = nullptr;
    eng::GameObject* col2 = nullptr;

    static void fields(eng::Fields<WaxClipperController> f);
    void OnEnable() override;
    void CheckCompleted();
};

class WaxClipperInteractor : public ClippedPiece {
public:
    static constexpr float kStep = 0.25f;
    static constexpr float kFadeStep = 0.05f;

    WaxClipperController* waxController = nullptr;
    eng::GameObject* wax = nullptr;
    eng::GameObject* tutorial = nullptr;
    eng::SpriteRenderer* waxOut = nullptr;
    WaxClipperDrag* toolDrag = nullptr;

    WaxClipperInteractor() : ClippedPiece("WaxClipper") {}
    static void fields(eng::Fields<WaxClipperInteractor> f);

private:
    eng::Routine clip() override;
};

// --- inner ear wax

/// The plug deep in the ear: the tool's touch hands over to an animated clipper that pulls the
/// plug out; the task reports when the plug has faded (no slide-out).
class InnerEarWax : public TaskController {
public:
    static constexpr float kSoundDelay = 0.5f;
    static constexpr float kPullDelay = 2.5f;
    static constexpr float kFadeSeconds = 2;

    eng::GameObject* waxParent = nullptr;
    eng::GameObject* clipperAnimTool = nullptr;
    eng::Animator* anim = nullptr;
    eng::SpriteRenderer* waxSprt = nullptr;

    static void fields(eng::Fields<InnerEarWax> f);
    void ClipWax();

private:
    eng::Routine pullOut();
};

class EarWaxInteractor : public eng::Component {
public:
    InnerEarWax* waxController = nullptr;
    eng::GameObject* tutorial = nullptr;
    eng::GameObject* tool = nullptr;
    bool isClipped = false;

    static void fields(eng::Fields<EarWaxInteractor> f);
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

// --- nail cutting

class Nails;

/// Its contact collider shows only once the cutter has slid in, so no nail is cut on the way.
class NailCutterController : public PieceCounter {
public:
    static constexpr float kHomeDelay = 0.25f;

    std::vector<Nails*> allNails;
    eng::GameObject* colObbj = nullptr;
    int cuttedNailCount = 0;

    static void fields(eng::Fields<NailCutterController> f);
    void CheckCompleted() {
        if (countPiece(cuttedNailCount, static_cast<int>(allNails.size()))) closeBringingHome(kHomeDelay);
    }

protected:
    void onArrived() override;
};

/// A nail tip: the cutter's touch snips it; 0.75 s later a loose copy of the tip drops away and
/// the tip is counted and hidden.
class Nails : public eng::Component {
public:
    static constexpr float kCutDelay = 0.75f;

    std::shared_ptr<eng::Template> cuttedNail;
    NailCutterController* nailController = nullptr;
    eng::Vec3 precisePos{};
    bool isCutted = false;
    NailCutterDrag* nailCutterTool = nullptr;

    static void fields(eng::Fields<Nails> f);
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    void dropCopy();
};

/// The cut-off tip: step-fades and destroys itself. Whether it falls is up to its template's body.
class DroppingNail : public eng::Component {
public:
    static constexpr float kFadeStep = 0.05f;

    eng::SpriteRenderer* nailSpriteRenderer = nullptr;

    static void fields(eng::Fields<DroppingNail> f);
    void Start() override;
};

}  // namespace glowcare
