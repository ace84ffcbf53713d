/*
 * Switches, destroys or copies listed objects when the device's memory falls within the range of
 * their entry. Optimize, called from Awake, tests each entry with DeviceRamIsValid and then
 * applies its action. ResetObjects and ShowObjects work on the same list without the memory test
 * and touch only Enable and Disable entries.
 */
#include "game/shell/optimize_for_mobile.h"

#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/device.h"

namespace MobileOptimization {

void ObjectOptimization::fields(eng::Fields<ObjectOptimization> f) {
    f.add("Action", &ObjectOptimization::Action);
    f.add("RamRange", &ObjectOptimization::RamRange);
    f.add("TargetObj", &ObjectOptimization::TargetObj);
}

bool ObjectOptimization::DeviceRamIsValid() const {
    int mb = eng::world().require<eng::Device>().systemMemorySize();
    // Devices tend to report a little less than their nominal memory, so megabytes are rounded up:
    // 3500 gives 4523 / 1024 = 4, which the default range of 1 to 4 accepts.
    int gb = (mb + 1023) / 1024;
    bool inRange = RamRange.x <= static_cast<float>(gb) && static_cast<float>(gb) <= RamRange.y;
    // With a top of 8, a 12 GB device fails the range test but passes here.
    return inRange || (RamRange.y == 8.0f && gb >= 8);
}

void OptimizeForMobile::fields(eng::Fields<OptimizeForMobile> f) {
    f.add("m_ObjectsToOptimize", &OptimizeForMobile::m_ObjectsToOptimize);
    f.method("Optimize", &OptimizeForMobile::Optimize);
    f.method("ResetObjects", &OptimizeForMobile::ResetObjects);
    f.method("ShowObjects", &OptimizeForMobile::ShowObjects);
}

void OptimizeForMobile::Optimize() {
    for (auto& entry : m_ObjectsToOptimize) {
        if (!entry.TargetObj || !entry.DeviceRamIsValid()) continue;
        switch (entry.Action) {
            case ObjectsAction::Enable:
                entry.TargetObj->SetActive(true);
                break;
            case ObjectsAction::Disable:
                entry.TargetObj->SetActive(false);
                break;
            case ObjectsAction::Destroy:
                eng::Destroy(entry.TargetObj);
                entry.TargetObj = nullptr;  // gone at the end of the frame; a second pass must not reach it
                break;
            case ObjectsAction::Instantiate:
                // The copy joins the original's parent and no pointer to it is kept, so every
                // further Optimize call adds another.
                eng::Instantiate(*entry.TargetObj, entry.TargetObj->transform()->parent());
                break;
        }
    }
}

// Sets Enable and Disable entries to the opposite of what Optimize gives them; destroyed or copied
// objects are not restored.
void OptimizeForMobile::ResetObjects() {
    for (auto& entry : m_ObjectsToOptimize) {
        if (!entry.TargetObj) continue;
        if (entry.Action == ObjectsAction::Disable)
            entry.TargetObj->SetActive(true);
        else if (entry.Action == ObjectsAction::Enable)
            entry.TargetObj->SetActive(false);
    }
}

void OptimizeForMobile::ShowObjects() {
    for (auto& entry : m_ObjectsToOptimize)
        if (entry.TargetObj && (entry.Action == ObjectsAction::Enable || entry.Action == ObjectsAction::Disable))
            entry.TargetObj->SetActive(true);
}

}  // namespace MobileOptimization
