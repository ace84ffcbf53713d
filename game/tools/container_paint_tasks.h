#pragma once
// Container paint task controllers: the paint-on tool comes in its container (an acne-cream jar
// with its stick, a balm tin with its spatula, a polish bottle with its brush). The container
// slides in, the surface is prepared and the tool hops out (container_paint_tools.h); once the
// paint is complete and the tool is back in, the controller closes: the acne spots fade, the balm
// dissolves into the healed look, the polish stays.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_surface.h"
#include "game/tools/task_controller.h"

namespace glowcare {

class AcneToolDrag;
class BalmToolDrag;
class NailShinerDrag;

/// Hides the layer before the container slides in and, on arrival, prepares the surface and lets
/// the tool hop out.
class ContainerController : public TaskController {
public:
    eng::ScratchSurface* scratchManager = nullptr;
    eng::GameObject* emoji = nullptr;

    void OnEnable() override;

protected:
    using TaskController::TaskController;
    virtual eng::SpriteRenderer* layer() const = 0;
    /// The tool's hop out of the container.
    virtual void toolOut() = 0;
    void onArrived() override;
};

/// The acne-cream jar: cream and spots fade out together, 0.25 s later they are switched off and
/// the jar leaves.
class AcneCreamManager : public ContainerController {
public:
    static constexpr float kFadeStep = 0.05f;
    static constexpr float kOffDelay = 0.25f;

    AcneToolDrag* stickDrag = nullptr;
    eng::SpriteRenderer* acneLayer = nullptr;
    std::vector<eng::SpriteRenderer*> ances;

    static void fields(eng::Fields<AcneCreamManager> f);
    void RemoveAcne();

protected:
    eng::SpriteRenderer* layer() const override { return acneLayer; }
    void toolOut() override;

private:
    eng::Routine closing();
};

/// The balm tin: the balm cross-fades into the healed look (about 2 s) as the tin leaves; the fade
/// reports.
class BalmController : public ContainerController {
public:
    static constexpr float kFadeStep = 0.025f;

    BalmToolDrag* balmTool = nullptr;
    eng::SpriteRenderer* balmLayer = nullptr;
    eng::SpriteRenderer* afterBalm = nullptr;
    bool showEmoji = false;

    static void fields(eng::Fields<BalmController> f);
    void OnBalmFill();

protected:
    eng::SpriteRenderer* layer() const override { return balmLayer; }
    void toolOut() override;

private:
    eng::Routine crossFade();
};

/// The polish bottle: no fade, the polish stays; the bottle leaves and reports.
class NailShinerController : public ContainerController {
public:
    NailShinerDrag* shinerDrag = nullptr;
    eng::SpriteRenderer* shine = nullptr;
    bool showEmoji = false;

    static void fields(eng::Fields<NailShinerController> f);
    void OnPaintCompleted() { close(); }

protected:
    eng::SpriteRenderer* layer() const override { return shine; }
    void toolOut() override;
    void onClosing() override;
};

}  // namespace glowcare
