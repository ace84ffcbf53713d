/*
 * Counts placed objects and ends the level when the count reaches the list's size. OnEnable
 * subscribes to every object's event, HandleObjectPlaced turns each event into count, burst and
 * progress, and LevelComplete starts the delayed hand-over to the HUD. subscriptions_ runs
 * parallel to draggableObjects, so that list must not be reordered while the handler is enabled.
 */
#include "game/sorting/sorting_level_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/level/ui_manager.h"
#include "game/shell/sound_effects.h"

namespace glowcare {

void SortingLevelHandler::fields(eng::Fields<SortingLevelHandler> f) {
    f.add("draggableObjects", &SortingLevelHandler::draggableObjects);
    f.add("onPlacedParticles", &SortingLevelHandler::onPlacedParticles);
    f.add("CleanParticles", &SortingLevelHandler::CleanParticles);
    f.add("placedObjCount", &SortingLevelHandler::placedObjCount);
}

void SortingLevelHandler::OnEnable() {
    placedObjCount = 0;
    counted_.clear();
    subscriptions_.clear();
    for (DragObj* obj : draggableObjects) {
        if (!obj) {
            eng::Log::error("SortingLevelHandler on '" + gameObject()->path() +
                            "': an entry of draggableObjects is empty; the level cannot be solved");
            // The 0 fills the empty entry's slot, so that subscriptions_[i] still belongs to
            // draggableObjects[i] in OnDisable.
            subscriptions_.push_back(0);
            continue;
        }
        // Bound to this handler's enabled span: OnDisable removes it before the handler can go.
        subscriptions_.push_back(obj->OnPlacedCorrectly.add([this](DragObj* placed) { HandleObjectPlaced(placed); }));
    }
}

void SortingLevelHandler::OnDisable() {
    for (std::size_t i = 0; i < draggableObjects.size() && i < subscriptions_.size(); ++i)
        if (draggableObjects[i]) draggableObjects[i]->OnPlacedCorrectly.remove(subscriptions_[i]);
    subscriptions_.clear();
}

void SortingLevelHandler::HandleObjectPlaced(DragObj* obj) {
    // DragObj sets IsPlaced before raising the event, so a genuine placement passes;
    // insert().second is false for an object already counted.
    if (obj && obj->IsPlaced && counted_.insert(obj).second) {
        placedObjCount += 1;
        if (onPlacedParticles) {
            onPlacedParticles->transform()->setPosition(obj->endPos);
            onPlacedParticles->gameObject()->SetActive(true);
            onPlacedParticles->Play();
            StartRoutine(hideBurstLater());
        }
        UpdateProgressUI();
    }
    // This also runs for a repeated event; completed_ keeps the ending from starting twice.
    if (AllObjectsPlaced()) LevelComplete();
}

eng::Routine SortingLevelHandler::hideBurstLater() {
    co_await eng::seconds(kBurstSeconds);
    onPlacedParticles->Stop();
    onPlacedParticles->gameObject()->SetActive(false);
}

void SortingLevelHandler::UpdateProgressUI() {
    UIManager* hud = UIManager::Instance();
    if (!hud || draggableObjects.empty()) return;
    // The casts avoid integer division: 3 of 4 objects give 0.75, not 0.
    hud->UpdateProgression(static_cast<float>(placedObjCount) / static_cast<float>(draggableObjects.size()));
}

// Empty entries count towards the size: with 4 entries, one of them empty, placements stop at 3
// and the level stays open.
bool SortingLevelHandler::AllObjectsPlaced() const {
    // An empty list never completes by placements; only its timer can end such a level.
    return !draggableObjects.empty() && placedObjCount >= static_cast<int>(draggableObjects.size());
}

void SortingLevelHandler::LevelComplete() {
    if (completed_) return;
    completed_ = true;
    // The countdown stops before the closing wait, so it cannot run out during the celebration.
    if (UIManager* hud = UIManager::Instance()) hud->isTimerRunning = false;
    if (CleanParticles) {
        CleanParticles->gameObject()->SetActive(true);
        CleanParticles->Play();
    }
    playSfx(ClipType::taskComplete);
    StartRoutine(finishLater());
}

eng::Routine SortingLevelHandler::finishLater() {
    co_await eng::seconds(kFinaleSeconds);
    if (UIManager* hud = UIManager::Instance()) hud->OnLevelComplete();
}

}  // namespace glowcare
