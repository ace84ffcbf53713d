#pragma once
// The loading screen that covers every scene change after boot. The bar fills in `loadDuration`
// seconds of game time whatever the real load takes; the new scene waits, loaded, until it is full.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/shell/all_scenes.h"

namespace glowcare {

class LoadingHandler : public eng::Component {
public:
    eng::GameObject* LoadingPanel = nullptr;
    eng::ui::UIImage* loadingImg = nullptr;
    eng::ui::RectTransform* slider = nullptr;  // optional marker riding the bar
    float animWaitTime = 0;                    // real seconds between showing the panel and loading
    float loadDuration = 5;
    eng::Vec2 sliderStartPos{};
    eng::Vec2 sliderEndPos{};

    /// The only way the game changes scene after boot.
    void LoadScene(AllScenes sceneName);
    /// Whether a load has started and not yet handed over.
    bool loading() const { return loading_; }

    static void fields(eng::Fields<LoadingHandler> f);

private:
    eng::Routine load(AllScenes scene);
    void show(float progress);
    bool loading_ = false;
};

}  // namespace glowcare
