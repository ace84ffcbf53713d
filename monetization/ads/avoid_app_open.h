#pragma once
// On a screen shown at start-up: the player's first touch of the process cancels a pending
// app-open-on-load ad.
#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace ov {

class AvoidAppOpen : public eng::Component {
public:
    /// Set until the first touch of the process.
    static inline bool flag = true;

    static void fields(eng::Fields<AvoidAppOpen>);
    void Start() override;
    void Update() override;
};

}  // namespace ov
