#pragma once
// Marks its object to survive scene changes (for boot-time objects without a service of their own,
// such as the device settings).
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/data/fields.h"

namespace glowcare {

class PersistentObject : public eng::Component {
public:
    void Awake() override { eng::world().DontDestroyOnLoad(gameObject()); }
    static void fields(eng::Fields<PersistentObject>);
};

}  // namespace glowcare
