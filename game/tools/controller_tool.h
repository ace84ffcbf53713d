#pragma once
// A tool and the task controller it works for: the shape every task family is built in.
//
// The controller (task_controller.h) slides its holder in and out and closes the task once; the
// tool, a ControllerTool<Controller>, holds the `controller` reference, rests at its destPos and
// does DragTool's press, drag and release. A named type states only what makes it different:
//
//   class HairDryManager : public TaskController {        // ControllerTraits in a constructor if any
//   public:
//       eng::ScratchSurface* water = nullptr;
//       static void fields(eng::Fields<HairDryManager> f); // in the .cpp:
//           // TaskController::fields(f, "towel");            the holder's key
//           // f.add("water", &HairDryManager::water, eng::Required);
//           // f.method("HairDryed", &HairDryManager::HairDryed);
//       void HairDryed() { close(); }                      // the completion the tool calls
//   protected:
//       void onArrived() override;                         // preparation once the holder is in
//   };                                                     // (onClosing: extras as it closes)
//
//   class DryerDrag : public ControllerTool<DryerController> {
//   public:
//       DryerDrag() : ControllerTool({.sound = WorkingSound::OneShot}) {}   // DragTraits
//       static void fields(eng::Fields<DryerDrag> f);      // ControllerTool::fields(f); own keys
//   protected:
//       void onReturned() override;                        // hooks: onPressed, onDragFrame,
//   };                                                     // onReleased, onReturned
//
// - A reference the code uses without a null test is added with eng::Required: the loader refuses
//   data without it, so the code never checks it. Optional references are tested at each use.
// - The controller's key is "controller" unless the level data names it otherwise:
//   ControllerTool::fields(f, "trashManager").
// - The rest point is the controller's destPos; another point of it: override restDestination();
//   a tool resting where it starts: DragTraits::restPoint.
// - A tool whose controller takes it away: forceReturn(lock, landed). A controller that closes in a
//   way of its own guards it with closeOnce().
// - Surfaces checked against a strict threshold after each return: ScrubTool (scrub_tool.h).
// - fields() bodies live in the .cpp. Each family registers its types in one function declared in
//   tools_setup.h (registerScrubCleanTypes ...) and called from registerToolTypes.
#include "engine/data/fields.h"
#include "game/tools/drag_tool.h"

namespace glowcare {

template <class Controller>
class ControllerTool : public DragTool {
public:
    Controller* controller = nullptr;

    /// DragTool's fields and the controller under `key` (required).
    static void fields(eng::Fields<ControllerTool> f, const char* key = "controller") {
        DragTool::fields(f);
        f.add(key, &ControllerTool::controller, eng::Required);
    }

protected:
    explicit ControllerTool(DragTraits traits = {}) : DragTool(traits) {}

    const eng::Vec2* restDestination() const override { return controller ? &controller->destPos : nullptr; }
};

}  // namespace glowcare
