#pragma once
// The scrub tools: surfaces rubbed for one controller and checked after each return. Strictly past
// the threshold on every watched surface, the surfaces are wiped, the tool locks and `Done` closes
// the task on the controller (scrub_progress.h: finishScrub). A named tool lists its surfaces as
// required fields and returns them from watched(); most tools rub one surface ("scratchManager")
// and show how much they have cleaned with a sprite that follows its progress every drag frame and,
// for most, once more when the tool lands (OneSurfaceScrubTool). The painting tools are the same
// tools on Restore-mode surfaces (PaintTool, paint_surface.h).
#include "engine/scratch/scratch_surface.h"
#include "game/tools/controller_tool.h"
#include "game/tools/scrub_progress.h"

namespace eng {
class SpriteRenderer;
}

namespace glowcare {

template <class Controller, void (Controller::*Done)()>
class ScrubTool : public ControllerTool<Controller> {
protected:
    explicit ScrubTool(DragTraits traits = {}, ScrubTraits scrub = {})
        : ControllerTool<Controller>(traits), scrub_(scrub) {}

    /// The surfaces the check watches.
    virtual Surfaces watched() const = 0;
    void onReturned() override {
        if (finishScrub(*this, watched(), scrub_)) (this->controller->*Done)();
    }
    const ScrubTraits& scrubTraits() const { return scrub_; }

private:
    ScrubTraits scrub_;
};

template <class Controller, void (Controller::*Done)()>
class OneSurfaceScrubTool : public ScrubTool<Controller, Done> {
public:
    eng::ScratchSurface* scratchManager = nullptr;

    static void fields(eng::Fields<OneSurfaceScrubTool> f, const char* controllerKey = "controller") {
        ControllerTool<Controller>::fields(f, controllerKey);
        f.add("scratchManager", &OneSurfaceScrubTool::scratchManager, eng::Required);
    }

protected:
    explicit OneSurfaceScrubTool(DragTraits traits = {}, ScrubTraits scrub = {})
        : ScrubTool<Controller, Done>(traits, scrub) {}

    /// The tool's own progress sprite, if it has one.
    virtual eng::SpriteRenderer* progressSprite() const { return nullptr; }

    Surfaces watched() const override { return {scratchManager}; }
    void onDragFrame() override { followProgress(progressSprite(), scratchManager); }
    void onReturned() override {
        if (this->scrubTraits().followAfterReturn) followProgress(progressSprite(), scratchManager);
        ScrubTool<Controller, Done>::onReturned();
    }
};

}  // namespace glowcare
