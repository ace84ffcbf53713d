#pragma once
// The tools that come out of a container: on the container's arrival the tool hops up out of it
// and turns to its working angle, and where it then hovers becomes its rest point, so every
// release brings it back there. It paints as a paint-on tool (paint_surface.h); once the paint is
// complete it turns back, hops down into the container and `Closing` closes the task.
#include <string>

#include "engine/core/log.h"
#include "engine/scratch/scratch_surface.h"
#include "engine/tween/tween.h"
#include "game/tools/container_paint_tasks.h"
#include "game/tools/controller_tool.h"
#include "game/tools/scrub_progress.h"

namespace glowcare {

/// A hop of the tool in its container's space: a local jump to (0, y) and a turn to `degrees`.
struct Hop {
    float y = 0;
    float degrees = 0;
    float jumpSeconds = 0.1f;
    float turnSeconds = 0.1f;
};

template <class Controller, void (Controller::*Closing)()>
class ContainerTool : public ControllerTool<Controller> {
public:
    eng::ScratchSurface* scratchManager = nullptr;

    static void fields(eng::Fields<ContainerTool> f, const char* controllerKey) {
        ControllerTool<Controller>::fields(f, controllerKey);
        f.add("scratchManager", &ContainerTool::scratchManager, eng::Required);
    }

    /// The container has arrived: the jump out, then the turn, and the rest point is where it hovers.
    void OnReachDestination() {
        const Hop out = hopOut();
        eng::Transform* t = this->transform();
        eng::tween::localJump(t, {0, out.y, 0}, DragTool::kJumpHeight, 1, out.jumpSeconds).onComplete([this, out] {
            eng::tween::rotate(this->transform(), out.degrees, out.turnSeconds, eng::tween::Space::Local);
            this->Pos = this->transform()->localPosition();
        });
    }

protected:
    ContainerTool(DragTraits traits, float threshold, bool logsProgress)
        : ControllerTool<Controller>(traits), threshold_(threshold), logsProgress_(logsProgress) {}

    virtual Hop hopOut() const = 0;
    virtual Hop hopHome() const = 0;

    void onReturned() override {
        if (logsProgress_) eng::Log::debug(std::to_string(scratchManager->erased()));
        if (finishScrub(*this, {scratchManager}, paintTraits(threshold_))) goHome();
    }
    /// The turn back, then the hop down into the container, then the controller's closing.
    void goHome() {
        const Hop home = hopHome();
        eng::tween::rotate(this->transform(), home.degrees, home.turnSeconds, eng::tween::Space::Local)
            .onComplete([this, home] {
                eng::tween::localJump(this->transform(), {0, home.y, 0}, DragTool::kJumpHeight, 1, home.jumpSeconds)
                    .onComplete([this] { (this->controller->*Closing)(); });
            });
    }

private:
    float threshold_;
    bool logsProgress_;
};

/// The acne stick; locked once done, it ignores releases too, and returns by a straight move.
class AcneToolDrag : public ContainerTool<AcneCreamManager, &AcneCreamManager::RemoveAcne> {
public:
    AcneToolDrag() : ContainerTool({.releaseGated = true, .returnMove = ReturnMove::Straight}, 0.1f, true) {}
    static void fields(eng::Fields<AcneToolDrag> f);
    void OnPainComplete() { goHome(); }

protected:
    Hop hopOut() const override { return {4, -80}; }
    Hop hopHome() const override { return {2.25f, 80}; }
};

/// The balm spatula: every height and angle comes from the level data.
class BalmToolDrag : public ContainerTool<BalmController, &BalmController::OnBalmFill> {
public:
    float jumpY = 0;
    float rotateZ = 0;
    float initJumpY = 0;
    float initRotateZ = 0;

    BalmToolDrag() : ContainerTool({}, 0.15f, false) {}
    static void fields(eng::Fields<BalmToolDrag> f);
    void OnBalmComplete() { goHome(); }

protected:
    Hop hopOut() const override { return {jumpY, rotateZ}; }
    Hop hopHome() const override { return {initJumpY, initRotateZ}; }
};

/// The polish brush: a slower hop out, a straight return.
class NailShinerDrag : public ContainerTool<NailShinerController, &NailShinerController::OnPaintCompleted> {
public:
    NailShinerDrag() : ContainerTool({.returnMove = ReturnMove::Straight}, 0.2f, true) {}
    static void fields(eng::Fields<NailShinerDrag> f);
    void OnPainComplete() { goHome(); }

protected:
    Hop hopOut() const override { return {2, -165, 0.25f, 0.25f}; }
    Hop hopHome() const override { return {0, 0}; }
};

}  // namespace glowcare
