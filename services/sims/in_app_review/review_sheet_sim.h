#pragma once
// The store's in-app review on the desktop. A request for a review flow answers after a short
// latency with a review info, or with the configured error; launching the flow slides a review
// sheet up from the bottom of the screen (the app's logo, "Rate Glow Care", five stars) that takes
// every touch while it is up and closes by itself after a few seconds, finishing without or with the
// configured error. Each call and answer goes to services.jsonl. Main thread; unscaled time.
#include <memory>
#include <string>

#include "engine/input/pointer_router.h"
#include "engine/platform/in_app_review.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/ui_batcher.h"
#include "services/host/call_recorder.h"
#include "services/host/completions.h"
#include "services/host/services_config.h"

namespace services {

class ReviewSheetSim : public eng::InAppReview, public eng::ScreenLayer, public eng::PointerLayer {
public:
    /// Draws and takes touches in `world` when it has a UI; lives beside the services host, whose
    /// recorder it writes to.
    ReviewSheetSim(eng::World& world, const InAppReviewConfig& config, CallRecorder& recorder);
    ~ReviewSheetSim() override;

    void requestReviewFlow(RequestDone done) override;
    void launchReviewFlow(const eng::ReviewInfo& info, LaunchDone done) override;
    bool sheetShown() const { return sheetLeft_ > 0; }

    void beginFrame(eng::World& world) override;
    void shutdown(eng::World& world) override;
    void drawScreen(eng::RenderBackend& backend) override;
    bool pointerDown(eng::Vec2) override { return sheetShown(); }
    void pointerDrag(eng::Vec2) override {}
    void pointerUp(eng::Vec2) override {}
    bool hitTest(eng::Vec2) const override { return sheetShown(); }

private:
    void detach();

    eng::World* world_;
    InAppReviewConfig config_;
    CallRecorder& recorder_;
    MainLoopCompletions jobs_;
    double sheetLeft_ = 0;
    int flows_ = 0;
    bool attached_ = false;
    std::shared_ptr<eng::Sprite> logo_, star_;
    eng::ui::TextMesher title_, subtitle_;
    eng::ui::UiBatcher batcher_;
    eng::ui::UiMesh mesh_;
};

}  // namespace services
