#pragma once
// Base of the boot-time managers that serve the whole run (audio, haptics): the first instance keeps
// its object across scene changes and answers Instance(); a later one (a scene that carries the
// manager again) destroys its own object.
#include "engine/core/component.h"
#include "engine/core/world.h"

namespace glowcare {

template <class T>
class PersistentSingleton : public eng::Component {
public:
    static T* Instance() { return instance_; }

    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

protected:
    /// Called first in Awake: whether this is the instance kept (a duplicate has destroyed its object).
    bool claimInstance() {
        if (instance_ && instance_ != this) {
            eng::Destroy(gameObject());
            return false;
        }
        instance_ = static_cast<T*>(this);
        eng::world().DontDestroyOnLoad(gameObject());
        return true;
    }

private:
    static inline T* instance_ = nullptr;
};

}  // namespace glowcare
