#pragma once
// Toasts on the desktop: a short text in a dark pill near the bottom of the screen, drawn over
// everything for a couple of seconds (longer for long toasts). Main thread.
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/ui_batcher.h"
#include "monetization/sdk/platform_interfaces.h"
#include "services/host/call_recorder.h"
#include "services/host/services_config.h"

namespace eng::ui {
class FontLibrary;
}

namespace services {

class ToastOverlay : public ov::IToastService, public eng::ScreenLayer {
public:
    /// `fonts` null: toasts are recorded and timed but not drawn (a world without UI).
    ToastOverlay(const ServicesConfig& config, std::shared_ptr<CallRecorder> recorder, eng::ui::FontLibrary* fonts);

    bool showToast(const std::string& message, bool isLong, std::string* error) override;
    /// Counts the toast down by a frame of unscaled time.
    void advance(float unscaledDt);

    void drawScreen(eng::RenderBackend& backend) override;

private:
    double shortSeconds_, longSeconds_;
    std::shared_ptr<CallRecorder> recorder_;
    eng::ui::FontLibrary* fonts_;
    std::string message_;
    double remaining_ = 0;
    eng::ui::TextMesher label_;
    eng::ui::UiBatcher batcher_;
    eng::ui::UiMesh mesh_;
};

}  // namespace services
