#pragma once
// The first scene's only job: go to "Splash" at once, without the loading screen.
#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace glowcare {

class GameLoader : public eng::Component {
public:
    void Awake() override;
    static void fields(eng::Fields<GameLoader>);
};

}  // namespace glowcare
