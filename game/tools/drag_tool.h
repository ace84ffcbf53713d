#pragma once
// The drag behaviour every tool shares, written once:
//   press    unless locked: offset = tool - finger, soft haptic, pick sound
//   drag     follow the finger at that offset, clamp, show the effect object, keep the working sound up
//   release  stop the working sound, hide the effect, then (unless the release is gated and the tool
//            locked) return home in 0.3 s and run the tool's own check once it lands (onReturned)
// A named tool states only what makes it different: its traits (set in its constructor) and its
// hooks. The working-sound source and the effect object are named per tool in data ("audioCleaning",
// "audio", "sprayAnim" ...), so each tool adds the keys it has. A tool that works for a task
// controller derives from ControllerTool (controller_tool.h), which shows how a family is declared.
#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/fields.h"
#include "engine/render/camera.h"

namespace glowcare {

/// How the working sound starts while the tool is dragged (only when "Sound" is 1 and it is silent).
enum class WorkingSound {
    None,
    Restart,  // the source plays its clip (Play)
    OneShot,  // the source's clip once, started again on the next drag frame after it ends
};

/// Where the tool's rest point comes from, read when the tool starts.
enum class RestPoint {
    ControllerDest,  // the controller's destPos: where the holder slid in to
    WorldStart,      // the tool's own world position
    LocalStart,      // the tool's own local position
};

enum class ReturnMove { Jump, Straight };

struct DragTraits {
    bool pressGated = true;     // a locked tool (canDrag false) ignores presses
    bool dragGated = true;      // ... and drag frames
    bool releaseGated = false;  // ... and the return and check of a release
    bool quietPress = false;    // no haptic and no pick sound
    ReturnMove returnMove = ReturnMove::Jump;
    WorkingSound sound = WorkingSound::None;
    bool soundNeedsPlayAudio = false;  // the working sound also waits for playAudio
    bool clamped = false;              // position held inside minBounds..maxBounds
    RestPoint restPoint = RestPoint::ControllerDest;
};

class DragTool : public eng::Component {
public:
    static constexpr float kReturnSeconds = 0.3f;
    static constexpr float kJumpHeight = 1;

    eng::Vec3 screenPoint{};  // its z is the depth of the pointer's world point; never written
    eng::Vec3 offset{};
    bool canDrag = true;
    eng::Vec3 Pos{};
    eng::Camera* _cam = nullptr;
    // Named per tool in data; each tool adds the keys it has.
    eng::AudioSource* workingSound = nullptr;
    bool playAudio = false;
    eng::GameObject* effectObject = nullptr;
    eng::Vec2 minBounds{-2, -2};
    eng::Vec2 maxBounds{2, 2};

    static void fields(eng::Fields<DragTool> f);
    /// "minBounds" and "maxBounds", for the clamped tools.
    static void boundsFields(eng::Fields<DragTool> f);

    void Start() override;
    void OnPointerDown(const eng::PointerEventData& e) final;
    void OnPointerDrag(const eng::PointerEventData& e) final;
    void OnPointerUp(const eng::PointerEventData& e) final;

protected:
    explicit DragTool(DragTraits traits) : traits_(traits) {}

    /// The controller's point the tool rests at (RestPoint::ControllerDest); ControllerTool gives its
    /// controller's destPos.
    virtual const eng::Vec2* restDestination() const { return nullptr; }
    virtual void onPressed() {}
    virtual void onDragFrame() {}
    /// At every release, before the gate.
    virtual void onReleased() {}
    /// When the return has landed: the tool's completion check.
    virtual void onReturned() {}

    /// The forced return of tools whose controller takes them away: a jump home, no check; once it
    /// lands, `landed` runs and then the tool locks if `lock`.
    void forceReturn(bool lock, std::function<void()> landed = {}, float seconds = kReturnSeconds);

private:
    eng::Vec3 pointerWorld(const eng::PointerEventData& e) const;
    void startWorkingSound();
    void returnHome();

    DragTraits traits_;
};

}  // namespace glowcare
