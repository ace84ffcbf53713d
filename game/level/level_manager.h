#pragma once
// The settings every level template carries on its root: zoom, countdown, coin reward and the
// pictures of the win screen.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"

namespace glowcare {

class LevelManager : public eng::Component {
public:
    float camSize = 9.6f;
    float levelTime = 60;
    int reward = 25;
    std::shared_ptr<eng::Sprite> before;
    std::vector<std::shared_ptr<eng::Sprite>> after;
    std::vector<std::shared_ptr<eng::Sprite>> complete;

    /// The pictures of the look chosen in this level (AdConstants.completeImgIndex); entry 0 when a
    /// list holds one picture or the choice lies outside it; null for an empty list.
    std::shared_ptr<eng::Sprite> afterPicture() const { return chosen(after); }
    std::shared_ptr<eng::Sprite> completePicture() const { return chosen(complete); }

    static void fields(eng::Fields<LevelManager> f);

private:
    static std::shared_ptr<eng::Sprite> chosen(const std::vector<std::shared_ptr<eng::Sprite>>& pictures);
};

}  // namespace glowcare
