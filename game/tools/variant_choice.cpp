/*
 * Runs a choice between items, some unlocked by a rewarded ad, and a painting task whose spray can
 * depends on a chosen index. A tap stores the index in AdConstants, then the item is taken at once
 * or when the reward arrives, and its manager is told. canSelect gates both the tap and the
 * taking: the manager opens it on enable and shuts it on closing.
 */
#include "game/tools/variant_choice.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "game/shell/ad_constants.h"
#include "game/shell/ad_requests.h"
#include "game/tools/paint_on_tools.h"
#include "game/tools/tools_setup.h"

namespace glowcare {
namespace {

void show(eng::SpriteRenderer* sprite, bool on) {
    if (sprite) sprite->gameObject()->SetActive(on);
}

}  // namespace

// --- RewardedItemsManager

void RewardedItemsManager::fields(eng::Fields<RewardedItemsManager> f) {
    // The base fields are registered by hand because the key here is taskManager, while
    // TaskController::fields would look for tasksManager.
    f.add("taskManager", &RewardedItemsManager::tasksManager);
    f.add("Items", &RewardedItemsManager::Items);
    f.add("itemHolder", &RewardedItemsManager::holder, eng::Required);
    f.add("initPos", &RewardedItemsManager::initPos);
    f.add("destPos", &RewardedItemsManager::destPos);
    f.add("AdditionalTask", &RewardedItemsManager::AdditionalTask);
    f.method("OnItemManaged", &RewardedItemsManager::OnItemManaged);
}

void RewardedItemsManager::OnEnable() {
    // Opened before the slide-in starts, so items can already be tapped during its 0.5 s.
    for (RewardedItems* item : Items)
        if (item) item->canSelect = true;
    TaskController::OnEnable();
}

void RewardedItemsManager::onClosing() {
    // Reached through close(), so AdditionalTask fires once, before the holder starts to leave.
    AdditionalTask.Invoke();
    for (RewardedItems* item : Items)
        if (item) item->canSelect = false;
}

// --- RewardedItems

void RewardedItems::fields(eng::Fields<RewardedItems> f) {
    f.add("itemManager", &RewardedItems::itemManager);
    f.add("item", &RewardedItems::item);
    f.add("vidIcon", &RewardedItems::vidIcon);
    f.add("itemIndex", &RewardedItems::itemIndex);
    f.add("isLocked", &RewardedItems::isLocked);
    f.add("canSelect", &RewardedItems::canSelect);
}

void RewardedItems::OnEnable() { show(vidIcon, isLocked); }

void RewardedItems::OnPointerDown(const eng::PointerEventData&) {
    // The stored index is one less than itemIndex: item 3 stores 2. A tap on a closed choice
    // returns before it can overwrite that index.
    if (!canSelect) return;
    // Set before any ad: an abandoned ad leaves this index until another variant is tapped.
    AdConstants::completeImgIndex = itemIndex - 1;
    if (!isLocked) return take();
    AdRequests::Current().ShowRewarded(life_.guard([this] { take(); }), kPlacement);
}

void RewardedItems::take() {
    // A reward that arrives after the choice was closed takes nothing more.
    if (!canSelect) return;
    // Shown before the manager is told, so the item is already visible when closing begins.
    show(item, true);
    if (itemManager) itemManager->OnItemManaged();
}

// --- MultiRewardedItemsManager

void MultiRewardedItemsManager::fields(eng::Fields<MultiRewardedItemsManager> f) {
    f.add("scratchManagers", &MultiRewardedItemsManager::scratchManagers);
    f.add("tasksManager", &MultiRewardedItemsManager::tasksManager);
    f.add("Colors", &MultiRewardedItemsManager::Colors);
    f.add("AllSpray", &MultiRewardedItemsManager::AllSpray);
    f.add("initPos", &MultiRewardedItemsManager::initPos);
    f.add("destPos", &MultiRewardedItemsManager::destPos);
    f.method("ShowerCompleted", &MultiRewardedItemsManager::ShowerCompleted);
}

void MultiRewardedItemsManager::OnEnable() {
    // The colours stay hidden through the slide-in; onArrived turns them opaque white after
    // preparing the scratch surfaces.
    for (eng::SpriteRenderer* c : Colors) hideLayer(c);
    if (AllSpray.empty()) {
        eng::Log::error(gameObject()->path() + ": MultiRewardedItemsManager has no spray cans");
        return;
    }
    // The empty check above must come first, as an empty list has no valid index; three cans allow
    // 0 to 2. The holder is chosen before TaskController::OnEnable, which records that can's
    // position as initPos and slides it in.
    holder = AllSpray[static_cast<std::size_t>(AdConstants::clampedCompleteIndex(static_cast<int>(AllSpray.size())))];
    TaskController::OnEnable();
}

void MultiRewardedItemsManager::onArrived() {
    for (eng::ScratchSurface* s : scratchManagers)
        if (s) prepareForPainting(*s, nullptr);
    for (eng::SpriteRenderer* c : Colors)
        if (c) c->color = {1, 1, 1, 1};
}

// --- HairSprayDrag

void HairSprayDrag::fields(eng::Fields<HairSprayDrag> f) {
    // The paint tool's keys, with the controller under showerManager, come first, and sprayFields
    // adds the spray's own.
    PaintTool::fields(f, "showerManager");
    sprayFields(f);
}

void registerVariantChoiceTypes(eng::TypeRegistry& r) {
    r.add<RewardedItemsManager>("RewardedItemsManager");
    r.add<RewardedItems>("RewardedItems");
    r.add<MultiRewardedItemsManager>("MultiRewardedItemsManager");
    r.add<MultiRewardedItems>("MultiRewardedItems");
    r.add<HairSprayDrag>("HairSprayDrag");
}

}  // namespace glowcare
