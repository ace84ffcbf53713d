/*
 * Draws an invisible button, counts taps on it and switches logging on at the fifth. Awake places
 * the area, Start begins the countdown that destroys the whole object, and Update does the
 * counting.
 */
#include "monetization/sdk/monetization_debugger.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/immediate_gui.h"
#include "monetization/sdk/monetization_constants.h"

namespace ov {
namespace {
constexpr int kTapsToEnable = 5;
constexpr float kLifetime = 10;
}  // namespace

void MonetizationDebugger::Awake() {
    // The panel that brings it up is shown in the first scene, which the game leaves at once.
    gameObject()->world()->DontDestroyOnLoad(gameObject());
    const float w = eng::kReferenceWidth * width, h = eng::kReferenceHeight * height;
    // With the default 0.2 and 0.25, the area starts at 80% of the reference width and 75% of its
    // height.
    bottomRight = {eng::kReferenceWidth - w, eng::kReferenceHeight - h, w, h};
}

void MonetizationDebugger::Start() { StartRoutine(destroyLater()); }

eng::Routine MonetizationDebugger::destroyLater() {
    co_await eng::seconds(kLifetime);
    eng::Destroy(gameObject());
}

void MonetizationDebugger::Update() {
    if (!eng::ui::ImmediateButton(bottomRight, "Use Logs", eng::ui::ImmediateButtonStyle::hidden())) return;
    // Testing for equality makes the switch fire once: taps one to four and any after the fifth
    // stop here.
    if (++logsCount != kTapsToEnable) return;
    MonetizationConstants::EnableLogs();
    eng::Log::setConsoleVerbose(true);
}

}  // namespace ov
