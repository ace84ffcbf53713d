#pragma once
// The variant choice: a tray of looks slides in; a free variant is taken at a tap, a badged one
// only once a rewarded ad has been watched to the end (closed early or unavailable: nothing is
// taken and the tray stays usable). The tapped variant's index becomes AdConstants.completeImgIndex,
// which the later tasks and the win pictures read. MultiRewardedItemsManager is the spray task that
// brings in the can of the chosen colour, painted with HairSprayDrag.
#include <vector>

#include "engine/core/life_token.h"
#include "engine/data/action_event.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_surface.h"
#include "game/tools/paint_surface.h"
#include "game/tools/task_controller.h"

namespace glowcare {

class RewardedItems;

/// The choice task: no success haptic; the tray leaves and reports once a variant is taken.
class RewardedItemsManager : public TaskController {
public:
    std::vector<RewardedItems*> Items;
    eng::ActionEvent AdditionalTask;

    RewardedItemsManager() : TaskController({.successHaptic = false}) {}
    static void fields(eng::Fields<RewardedItemsManager> f);
    /// The tray comes in with every variant selectable.
    void OnEnable() override;
    /// Ends the choice (called by the chosen variant).
    void OnItemManaged() { close(); }

protected:
    void onClosing() override;
};

/// One variant on the tray.
class RewardedItems : public eng::Component {
public:
    static constexpr const char* kPlacement = "RewardedItems";

    RewardedItemsManager* itemManager = nullptr;
    eng::SpriteRenderer* item = nullptr;
    eng::SpriteRenderer* vidIcon = nullptr;
    int itemIndex = 1;
    bool isLocked = false;
    bool canSelect = true;

    static void fields(eng::Fields<RewardedItems> f);
    void OnEnable() override;
    void OnPointerDown(const eng::PointerEventData& e) override;

private:
    void take();
    eng::LifeToken life_;
};

/// The spray task of the chosen colour: the can AllSpray[completeImgIndex] comes in, the colour
/// layers are prepared for painting, and the hair spray's report closes the task.
class MultiRewardedItemsManager : public TaskController {
public:
    std::vector<eng::ScratchSurface*> scratchManagers;
    std::vector<eng::SpriteRenderer*> Colors;
    std::vector<eng::Transform*> AllSpray;

    static void fields(eng::Fields<MultiRewardedItemsManager> f);
    void OnEnable() override;
    void ShowerCompleted() { close(); }

protected:
    void onArrived() override;
};

/// No behaviour: marks a variant's objects in the level data.
class MultiRewardedItems : public eng::Component {
public:
    static void fields(eng::Fields<MultiRewardedItems>) {}
};

/// The hair spray of the chosen colour: a shower-like painting tool.
class HairSprayDrag : public PaintTool<MultiRewardedItemsManager, &MultiRewardedItemsManager::ShowerCompleted> {
public:
    HairSprayDrag() : PaintTool({.sound = WorkingSound::OneShot}, 0.2f) {}
    static void fields(eng::Fields<HairSprayDrag> f);
};

}  // namespace glowcare
