#pragma once
// What the painting tasks share (paint-on, container paint, squeeze-and-spread): a Restore-mode
// surface starts fully erased with progress 1 and every stroke brings the paint back, so the
// progress falls. The layer sprite drawn with it is hidden while the tool comes in and shown as the
// surface is prepared. A painting tool is a scrub tool whose check is turned round (paintTraits):
// after a return, strictly below its threshold, the paint is shown whole, the tool locks and `Done`
// closes the task.
#include <functional>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "game/tools/scrub_tool.h"

namespace eng {
class ScratchSurface;
class SpriteRenderer;
}  // namespace eng

namespace glowcare {

/// The layer white and invisible, as it waits for the surface to be prepared.
void hideLayer(eng::SpriteRenderer* layer);
/// Fills the surface instantly (no paint shows), takes progress 1 at once and shows the layer white.
void prepareForPainting(eng::ScratchSurface& surface, eng::SpriteRenderer* layer);

/// The closing fade of the painting tasks: `start` is read once; then, while its alpha is above 0,
/// the alpha drops by `step` (held at 0 with `clampAtZero`), `apply` shows the colour and 0.05 s
/// pass. Await it inside a routine of the component that owns the fade.
eng::Routine colorStepFade(eng::Color start, float step, std::function<void(eng::Color)> apply,
                           bool clampAtZero = false);

/// A painting tool on one Restore-mode surface ("scratchManager"), checked against `threshold`.
template <class Controller, void (Controller::*Done)()>
class PaintTool : public OneSurfaceScrubTool<Controller, Done> {
protected:
    PaintTool(DragTraits traits, float threshold)
        : OneSurfaceScrubTool<Controller, Done>(traits, paintTraits(threshold)) {}
};

}  // namespace glowcare
