/*
 * Exposes a level template's settings to the data and picks win screen pictures, with one index
 * from AdConstants serving both picture lists.
 */
#include "game/level/level_manager.h"

#include "game/shell/ad_constants.h"

namespace glowcare {

void LevelManager::fields(eng::Fields<LevelManager> f) {
    f.add("camSize", &LevelManager::camSize);
    f.add("levelTime", &LevelManager::levelTime);
    f.add("reward", &LevelManager::reward);
    f.add("before", &LevelManager::before);
    f.add("after", &LevelManager::after);
    f.add("complete", &LevelManager::complete);
}

std::shared_ptr<eng::Sprite> LevelManager::chosen(const std::vector<std::shared_ptr<eng::Sprite>>& pictures) {
    // Without this return the fallback to entry 0 below would read from an empty vector.
    if (pictures.empty()) return nullptr;
    const int count = static_cast<int>(pictures.size());
    return pictures[static_cast<std::size_t>(count > 1 ? AdConstants::clampedCompleteIndex(count) : 0)];
}

}  // namespace glowcare
