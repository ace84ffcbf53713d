#pragma once
// What most scrub-clean tools are: one surface ("scratchManager") rubbed for one controller, at
// whose destPos the tool rests. A sprite on the tool may show how much it has cleaned: it follows
// the erase progress every drag frame and, for most tools, once more when the tool lands. After
// each return the check: strictly past kThreshold, the surface is wiped, the tool locks and `Done`
// closes the task on the controller. A named tool adds its progress sprite, traits and extras.
#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_surface.h"
#include "game/tools/drag_tool.h"
#include "game/tools/scrub_progress.h"

namespace glowcare {

struct ScrubTraits {
    bool followAfterReturn = true;   // the progress sprite follows once more when the tool lands
    bool silenceBeforeWipe = false;  // a met check stops the surface's scrub sound first
};

template <class Controller, void (Controller::*Done)()>
class ScrubTool : public DragTool {
public:
    static constexpr float kThreshold = 0.9f;

    Controller* controller = nullptr;
    eng::ScratchSurface* scratchManager = nullptr;

    static void fields(eng::Fields<ScrubTool> f) {
        DragTool::fields(f);
        f.add("controller", &ScrubTool::controller);
        f.add("scratchManager", &ScrubTool::scratchManager);
    }

protected:
    explicit ScrubTool(DragTraits traits = {}, ScrubTraits scrub = {}) : DragTool(traits), scrub_(scrub) {}

    /// The tool's own progress sprite, if it has one.
    virtual eng::SpriteRenderer* progressSprite() const { return nullptr; }

    const TaskController* restController() const override { return controller; }
    const char* missingReference() const override {
        return firstMissing({{"controller", controller}, {"scratchManager", scratchManager}});
    }
    void onDragFrame() override { followProgress(progressSprite(), scratchManager); }
    void onReturned() override {
        if (scrub_.followAfterReturn) followProgress(progressSprite(), scratchManager);
        if (!allPast({scratchManager}, kThreshold)) return;
        if (scrub_.silenceBeforeWipe) scratchManager->stopSound();
        scratchManager->fillInstantly();
        canDrag = false;
        (controller->*Done)();
    }

private:
    ScrubTraits scrub_;
};

}  // namespace glowcare
