#include "game/level/level_manager.h"

#include "game/shell/ad_constants.h"

namespace glowcare {

std::shared_ptr<eng::Sprite> LevelManager::chosen(const std::vector<std::shared_ptr<eng::Sprite>>& pictures) {
    if (pictures.empty()) return nullptr;
    const int count = static_cast<int>(pictures.size());
    return pictures[static_cast<std::size_t>(count > 1 ? AdConstants::clampedCompleteIndex(count) : 0)];
}

}  // namespace glowcare
