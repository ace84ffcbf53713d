#pragma once
// The scene-wide switch for touch on the level's objects: panels that cover the level turn every
// 2D collider off while they are open and back on when the level resumes.
#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace glowcare {

class DisableGame : public eng::Component {
public:
    /// The one of the current scene.
    static DisableGame* Instance() { return instance_; }

    /// Sets the enabled state of every 2D collider on an active object of the loaded scenes.
    void ManipulateColliders(bool val);

    void Awake() override;
    void OnDestroy() override;

    static void fields(eng::Fields<DisableGame> f);

private:
    static inline DisableGame* instance_ = nullptr;
};

}  // namespace glowcare
