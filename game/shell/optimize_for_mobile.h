#pragma once
// Enables, disables, destroys or copies chosen objects according to the device's memory.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/fields.h"

namespace MobileOptimization {

enum class ObjectsAction { Enable = 0, Disable = 1, Destroy = 2, Instantiate = 3 };

struct ObjectOptimization {
    ObjectsAction Action = ObjectsAction::Enable;
    eng::Vec2 RamRange{1, 4};  // lowest and highest memory in whole GB; 8 as the top means "8 or more"
    eng::GameObject* TargetObj = nullptr;

    bool DeviceRamIsValid() const;

    static void fields(eng::Fields<ObjectOptimization> f);
};

class OptimizeForMobile : public eng::Component {
public:
    std::vector<ObjectOptimization> m_ObjectsToOptimize;

    void Awake() override { Optimize(); }
    void Optimize();
    void ResetObjects();
    void ShowObjects();

    static void fields(eng::Fields<OptimizeForMobile> f);
};

}  // namespace MobileOptimization
