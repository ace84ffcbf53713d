/*
 * Runs the main menu: the level grid, the switch between Skincare and Sorting, and the ways into
 * the Game scene. Awake restores the stored mode and Start draws the grid and wires its buttons. A
 * tap goes to SelectLevel, which either loads the level or opens the unlock panel and remembers
 * the index for the rewarded ad. The choice travels to the next scene in GameData and AdConstants,
 * so both are set before the loader is called. Anything that changes progress or tile order has to
 * redraw the grid through SetLevel.
 */
#include "game/shell/main_menu_handler.h"

#include <utility>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/prefs.h"
#include "engine/tween/tween.h"
#include "game/shell/ad_constants.h"
#include "game/shell/ad_requests.h"
#include "game/shell/sound_effects.h"
#include "monetization/sdk/monetization_preferences.h"

namespace glowcare {
namespace {

constexpr float kModeTweenSeconds = 0.25f;
constexpr float kSelectedModeScale = 1.15f;
constexpr float kCurrentTilePulse = 1.06f;

eng::Prefs& prefs() { return eng::world().require<eng::Prefs>(); }

/// Replaces any scale tween still running on the object, so the latest target is where it ends.
void scaleTo(eng::GameObject* object, float scale, float seconds, eng::Ease ease = eng::Ease::OutQuad) {
    if (!object) return;
    // Two scale tweens on one object would both write its scale, so the older one goes first.
    eng::tween::kill(object);
    eng::tween::scale(object->transform(), scale, seconds).ease(ease);
}

/// Where a Sorting card keeps its bought flag (1 once bought): the cards' authored keys.
std::string sortingCardKey(int levelIndex) { return "SortingLevel_" + std::to_string(levelIndex); }

eng::ui::Text* labelOf(eng::ui::Button* button) {
    return button ? button->gameObject()->GetComponentInChildren<eng::ui::Text>(true) : nullptr;
}

}  // namespace

void MainMenuHandler::fields(eng::Fields<MainMenuHandler> f) {
    f.add("immersiveAd", &MainMenuHandler::immersiveAd);
    f.add("parent", &MainMenuHandler::parent);
    f.add("SkinLevels", &MainMenuHandler::SkinLevels);
    f.add("SortingLevels", &MainMenuHandler::SortingLevels);
    f.add("skinBtnVisuals", &MainMenuHandler::skinBtnVisuals);
    f.add("sortingBtnVisuals", &MainMenuHandler::sortingBtnVisuals);
    f.add("notiIcon", &MainMenuHandler::notiIcon);
    f.add("AllSortingLevels", &MainMenuHandler::AllSortingLevels);
    f.add("notiPref", &MainMenuHandler::notiPref);
    f.add("Settings", &MainMenuHandler::Settings);
    f.add("removeAds", &MainMenuHandler::removeAds);
    f.add("coinsPanel", &MainMenuHandler::coinsPanel);
    f.add("Shop", &MainMenuHandler::Shop);
    f.add("unlockLevel", &MainMenuHandler::unlockLevel);
    f.add("bannerFooter", &MainMenuHandler::bannerFooter);
    f.add("noAds", &MainMenuHandler::noAds);
    f.add("sceneLoader", &MainMenuHandler::sceneLoader);
    f.add("coins", &MainMenuHandler::coins);
    f.add("shopCoins", &MainMenuHandler::shopCoins);
    SettingsSwitches::fields(f);
    f.add("AllLevels", &MainMenuHandler::AllLevels);
    f.add("levelText", &MainMenuHandler::levelText);
    f.add("adCount", &MainMenuHandler::adCount);
    f.add("unlockLevelInd", &MainMenuHandler::unlockLevelInd);
    f.add("coinsAnim", &MainMenuHandler::coinsAnim);
    f.add("coinTargetMainMenuIcon", &MainMenuHandler::coinTargetMainMenuIcon);
    f.add("coinTargetShopIcon", &MainMenuHandler::coinTargetShopIcon);
    f.add("completedTile", &MainMenuHandler::completedTile);
    f.add("currentTile", &MainMenuHandler::currentTile);
    f.add("openTile", &MainMenuHandler::openTile);
    f.method("Play", &MainMenuHandler::Play);
    f.method("UnlockLevel", &MainMenuHandler::UnlockLevel);
    f.method("SelectLevel", &MainMenuHandler::SelectLevel);
    f.method("SwitchMode", &MainMenuHandler::SwitchMode);
    f.method("ZoomLevel", &MainMenuHandler::ZoomLevel);
    f.method("OpenSettings", &MainMenuHandler::OpenSettings);
    f.method("OpenRemoveAds", &MainMenuHandler::OpenRemoveAds);
    f.method("RemoveAdsForSession", &MainMenuHandler::RemoveAdsForSession);
    f.method("OpenCoinsPanel", &MainMenuHandler::OpenCoinsPanel);
    f.method("OpenShop", &MainMenuHandler::OpenShop);
    f.method("RewardCoins", &MainMenuHandler::RewardCoins);
    // Data calls this one "ClosePanel", while the method bound to it is ClosePanelNamed; renaming
    // the string would break buttons that refer to it.
    f.method("ClosePanel", &MainMenuHandler::ClosePanelNamed);
    f.method("MoreGames", &MainMenuHandler::MoreGames);
    f.method("CheckComplete", &MainMenuHandler::CheckComplete);
    f.method("SwapFirstLevel", &MainMenuHandler::SwapFirstLevel);
    f.method("UpdateCoinsText", &MainMenuHandler::UpdateCoinsText);
}

void MainMenuHandler::Awake() {
    SingletonX::Awake();
    // The mode is drawn from GameData, so the menu reopens on the mode last chosen.
    showMode(GameData::Instance().SelectedMode);
    resetSortingZoom();
    eng::AudioListener::setPaused(false);
    ShowStoredSettings();
}

void MainMenuHandler::Start() {
    AdRequests::Current().ShowBanner();
    AdRequests::Current().HideMRec();
    const bool adFree = ov::MonetizationPreferences::AdsRemovedForSession.Get();
    if (adFree) OpenRemoveAds(false);
    showAdFreeState(adFree);
    UpdateCoinsText();
    // Clears the mark that OnUnlockLevelRewarded sets, so a level started from this menu does not
    // count as ad-unlocked by leftover state.
    AdConstants::rewardedLevel = false;
    // The icon shows until Sorting is first opened: SwitchMode then stores 1 under this key.
    if (prefs().GetInt(notiPref) == 0) eng::SetActive(notiIcon, true);
    if (coinsAnim) coinsAnim->coinTarget = coinTargetMainMenuIcon;
    SetLevel();
    SetOnClickListers();
    if (immersiveAd) immersiveAd->ShowImmersive("MainMenu");
}

void MainMenuHandler::OnDestroy() { SingletonX::OnDestroy(); }

// --- level grid

void MainMenuHandler::SetLevel() {
    GameData& data = GameData::Instance();
    // The highest open level, counted from 0. With 4, tiles 0 to 4 are unlocked and the rest show
    // their lock, and the label starts with "5/" because players count from 1.
    const int top = data.LevelIndex();
    for (int i = 0; i < static_cast<int>(AllLevels.size()); ++i) {
        eng::SetActive(AllLevels[static_cast<std::size_t>(i)].Locked, top < i);
        styleTile(i, top);
    }
    if (levelText) levelText->text = std::to_string(top + 1) + "/" + std::to_string(data.GameMaxLevels());
}

void MainMenuHandler::styleTile(int index, int top) {
    eng::ui::Button* button = AllLevels[static_cast<std::size_t>(index)].levelButton;
    auto* image = button ? button->GetComponent<eng::ui::UIImage>() : nullptr;
    if (!image) return;
    // With top at 4, tiles 0 to 3 get the completed face, 4 the current one and 5 onward the open
    // one. A face left unset keeps the sprite the tile already has.
    const std::shared_ptr<eng::Sprite>& face = index < top ? completedTile : index == top ? currentTile : openTile;
    if (face) image->sprite = face;
    eng::Transform* t = button->transform();
    // The pulse below loops without end, so a redraw must stop it and restore the scale. Otherwise
    // a tile that is no longer current would go on pulsing, or stay at a size caught in mid-pulse.
    eng::tween::kill(t);
    t->setLocalScale({1, 1, 1});
    if (index == top)
        eng::tween::scale(t, kCurrentTilePulse, 0.6f).ease(eng::Ease::InOutSine).loops(-1, eng::LoopType::Yoyo);
}

void MainMenuHandler::SetOnClickListers() {
    for (int i = 0; i < static_cast<int>(AllLevels.size()); ++i) {
        eng::ui::Button* button = AllLevels[static_cast<std::size_t>(i)].levelButton;
        if (!button) continue;
        // This runs again after a swap; without the removal one tap would call SelectLevel twice,
        // the second time with an outdated index.
        button->onClick.RemoveAllListeners();
        // The captured index is the entry's place in AllLevels, not something the button knows, so
        // reordering the list requires wiring again.
        button->onClick.AddListener([this, i] { SelectLevel(i); });
    }
}

void MainMenuHandler::SelectLevel(int levelIndex) {
    GameData& data = GameData::Instance();
    data.SelectedMode = GameModes::Skincare;
    // With level 4 the highest open, tapping 6 stores 6 for the ad reward and opens the panel.
    // SelectedLevel keeps its old value, though the mode has already become Skincare.
    if (levelIndex > data.LevelIndex()) {
        eng::SetActive(unlockLevel, true);
        unlockLevelInd = levelIndex;
        AdRequests::Current().ShowMRec();
        return;
    }
    playOneShot(ClipType::UIClick);
    data.SelectedLevel = levelIndex;
    if (sceneLoader) sceneLoader->LoadScene(AllScenes::Game);
}

void MainMenuHandler::Play() {
    playOneShot(ClipType::UIClick);
    // A Sorting level is bought on its card; PLAY never starts one that is still locked.
    const GameData& data = GameData::Instance();
    // The mode is tested first, so the card's key matters in Sorting only; for level 3 it is
    // "SortingLevel_3". In Skincare the stored SelectedLevel starts without a check here.
    if (data.SelectedMode == GameModes::Sorting && prefs().GetInt(sortingCardKey(data.SelectedLevel)) != 1) return;
    if (sceneLoader) sceneLoader->LoadScene(AllScenes::Game);
}

void MainMenuHandler::UnlockLevel() {
    playOneShot(ClipType::UIClick);
    // Nothing is unlocked at this point. The callback does the work and reads unlockLevelInd when
    // the reward arrives, not when the ad is requested.
    AdRequests::Current().ShowRewarded(token_.guard([this] { OnUnlockLevelRewarded(); }), "LevelUnlock");
}

void MainMenuHandler::OnUnlockLevelRewarded() {
    // -1 stands for no locked tile chosen, in which case a reward starts nothing.
    if (unlockLevelInd == -1) return;
    // The reward opens this one play: stored progress is not raised here, and the flag tells later
    // code how the level was entered.
    AdConstants::rewardedLevel = true;
    GameData::Instance().SelectedLevel = unlockLevelInd;
    if (sceneLoader) sceneLoader->LoadScene(AllScenes::Game);
}

void MainMenuHandler::CheckComplete() {
    // Progress is advanced and flushed before the grid is redrawn, since SetLevel reads the new
    // level index back from GameData.
    GameData::Instance().ActiveLevelCompleted();
    GameData::Flush();
    SetLevel();
}

// Puts another level's button in the first slot. A value of 0, a negative one or one past the list
// swaps nothing, but the grid is still redrawn and rewired. Calling it again with the same value
// undoes the swap.
void MainMenuHandler::SwapFirstLevel(int remoteValue) {
    if (remoteValue > 0 && remoteValue < static_cast<int>(AllLevels.size())) {
        const auto other = static_cast<std::size_t>(remoteValue);
        std::swap(AllLevels[0], AllLevels[other]);
        auto* first =
            AllLevels[0].levelButton ? AllLevels[0].levelButton->GetComponent<eng::ui::RectTransform>() : nullptr;
        auto* second = AllLevels[other].levelButton
                           ? AllLevels[other].levelButton->GetComponent<eng::ui::RectTransform>()
                           : nullptr;
        if (first && second) {
            // With 3, the button from slot 3 is now entry 0 but still stands in the fourth place.
            // Exchanging anchors and positions moves it to the first place and sends the old first
            // button to the fourth.
            std::swap(first->anchorMin, second->anchorMin);
            std::swap(first->anchorMax, second->anchorMax);
            std::swap(first->anchoredPosition, second->anchoredPosition);
        }
        eng::ui::Text* firstLabel = labelOf(AllLevels[0].levelButton);
        eng::ui::Text* secondLabel = labelOf(AllLevels[other].levelButton);
        // The labels are exchanged as well, so the numbers stay with the places on screen and not
        // with the buttons that moved.
        if (firstLabel && secondLabel) std::swap(firstLabel->text, secondLabel->text);
        eng::Log::info(eng::cat("Swapped level 0 with level ", remoteValue, " (manual position swap)."));
    } else {
        eng::Log::info("No swap needed or invalid index.");
    }
    SetLevel();
    SetOnClickListers();
}

// --- modes

void MainMenuHandler::showMode(GameModes mode) {
    // Any mode other than Sorting is shown as Skincare, so exactly one of the two level lists is
    // switched on.
    const bool sorting = mode == GameModes::Sorting;
    eng::SetActive(SortingLevels, sorting);
    eng::SetActive(sortingBtnVisuals, sorting);
    eng::SetActive(SkinLevels, !sorting);
    eng::SetActive(skinBtnVisuals, !sorting);
    scaleTo(sorting ? sortingBtnVisuals : skinBtnVisuals, kSelectedModeScale, kModeTweenSeconds);
    scaleTo(sorting ? skinBtnVisuals : sortingBtnVisuals, 1, kModeTweenSeconds);
}

void MainMenuHandler::resetSortingZoom() {
    for (eng::GameObject* entry : AllSortingLevels) scaleTo(entry, 1, kModeTweenSeconds);
}

void MainMenuHandler::SwitchMode(int gameMode) {
    resetSortingZoom();
    // The number comes from data as a plain int; anything but Sorting's value falls back to
    // Skincare, so no unknown mode is stored.
    const GameModes mode = gameMode == static_cast<int>(GameModes::Sorting) ? GameModes::Sorting : GameModes::Skincare;
    showMode(mode);
    GameData::Instance().SelectedMode = mode;
    if (mode == GameModes::Sorting) {
        prefs().SetInt(notiPref, 1);
        eng::SetActive(notiIcon, false);
    }
    playOneShot(ClipType::UIClick);
}

void MainMenuHandler::ZoomLevel(int levelInd) {
    // Shrinking the cards first leaves at most one enlarged. The chosen card's shrink is replaced
    // at once by its zoom, and an index outside the list, such as -1, just resets them.
    resetSortingZoom();
    if (levelInd < 0 || levelInd >= static_cast<int>(AllSortingLevels.size())) return;
    scaleTo(AllSortingLevels[static_cast<std::size_t>(levelInd)], 1.075f, 0.5f, eng::Ease::OutBounce);
}

// Describes one entry of AllLevels to the data loader; Locked is the object SetLevel shows over
// tiles beyond the player's progress.
void MainMenuHandler::LevelButtons::fields(eng::Fields<MainMenuHandler::LevelButtons> f) {
    f.add("levelButton", &LevelButtons::levelButton);
    f.add("Locked", &LevelButtons::Locked);
}

}  // namespace glowcare
