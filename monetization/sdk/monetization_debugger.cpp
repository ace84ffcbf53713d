#include "monetization/sdk/monetization_debugger.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/immediate_gui.h"
#include "monetization/sdk/monetization_constants.h"

namespace ov {
namespace {
constexpr float kScreenWidth = 1080, kScreenHeight = 1920;
constexpr int kTapsToEnable = 5;
constexpr float kLifetime = 10;
}  // namespace

void MonetizationDebugger::Awake() {
    const float w = kScreenWidth * width, h = kScreenHeight * height;
    topMid = {(kScreenWidth - w) / 2, 0, w, h};
    bottomLeft = {0, kScreenHeight - h, w, h};
    bottomRight = {kScreenWidth - w, kScreenHeight - h, w, h};
}

void MonetizationDebugger::Start() { StartRoutine(destroyLater()); }

eng::Routine MonetizationDebugger::destroyLater() {
    co_await eng::seconds(kLifetime);
    eng::Destroy(gameObject());
}

void MonetizationDebugger::Update() {
    eng::ui::ImmediateButtonStyle style = eng::ui::ImmediateButtonStyle::hidden();
    style.fill = style.pressedFill = style.labelColor = transparent;
    if (!eng::ui::ImmediateButton(bottomRight, "Use Logs", style)) return;
    if (++logsCount != kTapsToEnable) return;
    MonetizationConstants::EnableLogs();
    eng::Log::setConsoleVerbose(true);
}

}  // namespace ov
