#pragma once
// The main menu: the Skincare level grid with its locks and counter, the mode switch between the
// Skincare and Sorting lists, the settings switches, coins, shop, the ad-free offer, playing a locked
// level once for an ad, and the link to more games. Panel and button actions are wired in the scene.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/data/game_data.h"
#include "game/shell/coins_animation.h"
#include "game/shell/immersive_native_ad.h"
#include "game/shell/loading_handler.h"
#include "game/shell/settings_switches.h"
#include "game/shell/singleton_x.h"

namespace glowcare {

class MainMenuHandler : public SingletonX<MainMenuHandler>, public SettingsSwitches {
public:
    struct LevelButtons {
        eng::ui::Button* levelButton = nullptr;
        eng::GameObject* Locked = nullptr;

        static void fields(eng::Fields<LevelButtons> f);
    };

    ImmersiveNativeAd* immersiveAd = nullptr;
    eng::GameObject* parent = nullptr;
    eng::GameObject* SkinLevels = nullptr;
    eng::GameObject* SortingLevels = nullptr;
    eng::GameObject* skinBtnVisuals = nullptr;
    eng::GameObject* sortingBtnVisuals = nullptr;
    eng::GameObject* notiIcon = nullptr;
    std::vector<eng::GameObject*> AllSortingLevels;
    std::string notiPref = "Notification";
    eng::GameObject* Settings = nullptr;
    eng::GameObject* removeAds = nullptr;
    eng::GameObject* coinsPanel = nullptr;
    eng::GameObject* Shop = nullptr;
    eng::GameObject* unlockLevel = nullptr;
    eng::GameObject* bannerFooter = nullptr;
    eng::ui::Button* noAds = nullptr;
    LoadingHandler* sceneLoader = nullptr;
    eng::ui::Text* coins = nullptr;
    eng::ui::Text* shopCoins = nullptr;
    std::vector<LevelButtons> AllLevels;
    eng::ui::Text* levelText = nullptr;
    eng::ui::Text* adCount = nullptr;
    int unlockLevelInd = -1;
    CoinsAnimation* coinsAnim = nullptr;
    eng::ui::RectTransform* coinTargetMainMenuIcon = nullptr;
    eng::ui::RectTransform* coinTargetShopIcon = nullptr;
    // Tile faces by progress: played, the next to play, and open (optional; the tile keeps its own).
    std::shared_ptr<eng::Sprite> completedTile;
    std::shared_ptr<eng::Sprite> currentTile;
    std::shared_ptr<eng::Sprite> openTile;

    eng::GameObject* GetCanvasObject() const { return parent; }

    // Level grid.
    void SetLevel();
    void SetOnClickListers();
    void SelectLevel(int levelIndex);
    /// Starts the selected level of the shown mode; a Sorting level only once its card is bought.
    void Play();
    void UnlockLevel();
    void CheckComplete();
    void SwapFirstLevel(int remoteValue);

    // Modes.
    void SwitchMode(int gameMode);
    void ZoomLevel(int levelInd);

    // Panels.
    void OpenSettings(bool open);
    /// Also plays the background music, or stops it when the switch is off.
    void Music(bool on) override;
    void OpenRemoveAds(bool open);
    void RemoveAdsForSession();
    void OpenCoinsPanel(bool open);
    void OpenShop(bool open);
    void RewardCoins(int coinsAmount);
    void ClosePanel(eng::GameObject* panel);
    /// ClosePanel for buttons: the panel by its field name ("Settings", "removeAds", "coinsPanel",
    /// "Shop", "unlockLevel").
    void ClosePanelNamed(const std::string& panel);
    void MoreGames();
    void UpdateCoinsText();

    // What the rewarded ads pay, once earned.
    void OnUnlockLevelRewarded();
    void OnRemoveAdsRewarded();
    void OnCoinsRewarded(int coinsAmount);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void fields(eng::Fields<MainMenuHandler> f);

private:
    void showMode(GameModes mode);
    void resetSortingZoom();
    void showAdFreeState(bool adFree);
    void styleTile(int index, int top);

    eng::LifeToken token_;
};

}  // namespace glowcare
