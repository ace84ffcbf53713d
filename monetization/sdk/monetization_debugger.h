#pragma once
// The hidden log switch the privacy panel brings up: five taps on the invisible "Use Logs" area in
// the lower-right corner within its 10 s of life turn verbose SDK logging on for good.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ov {

class MonetizationDebugger : public eng::Component {
public:
    int logsCount = 0;
    float width = 0.2f;
    float height = 0.25f;
    eng::Rect bottomRight;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    eng::Routine destroyLater();
};

}  // namespace ov
