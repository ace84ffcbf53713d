// The menu's panels: settings, the music switch, coins and shop, the ad-free offer, closing, more games.
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/prefs.h"
#include "game/shell/ad_constants.h"
#include "game/shell/ad_requests.h"
#include "game/shell/audio_manager.h"
#include "game/shell/main_menu_handler.h"
#include "game/shell/sound_effects.h"
#include "game/shell/store_links.h"

namespace glowcare {
namespace {

// Count handed to the coin animation for a reward of any size; the sum credited is coinsAmount, so
// changing this alters only the show.
constexpr int kCoinsFlown = 15;

}  // namespace

void MainMenuHandler::OpenSettings(bool open) {
    playOneShot(ClipType::UIClick);
    eng::SetActive(Settings, open);
    if (open) {
        AdRequests::Current().ShowMRec();
        return;
    }
    AdRequests::Current().ShowInterstitial("");
    AdRequests::Current().HideMRec();
}

void MainMenuHandler::Music(bool on) {
    // The base call comes first because it stores the new value under "Music", which the line
    // below reads back to decide between playing and stopping.
    SettingsSwitches::Music(on);
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayMusic(ClipType::BGGameplay, eng::world().require<eng::Prefs>().GetInt("Music") == 1, 0, false);
}

void MainMenuHandler::OpenCoinsPanel(bool open) {
    eng::SetActive(coinsPanel, open);
    if (open)
        AdRequests::Current().ShowMRec();
    else
        AdRequests::Current().HideMRec();
}

void MainMenuHandler::OpenShop(bool open) {
    UpdateCoinsText();
    // Flying coins head for coinTarget, so it follows the panel: the shop's icon while the shop is
    // open, the menu's once it closes.
    if (coinsAnim) coinsAnim->coinTarget = open ? coinTargetShopIcon : coinTargetMainMenuIcon;
    eng::SetActive(Shop, open);
    if (!open) AdRequests::Current().ShowInterstitial("Shop");
    AdRequests::Current().HideMRec();
}

void MainMenuHandler::RewardCoins(int coinsAmount) {
    // The callback captures this and the menu may be destroyed before the ad pays out, so it is
    // wrapped by token_ instead of being passed bare.
    AdRequests::Current().ShowRewarded(token_.guard([this, coinsAmount] { OnCoinsRewarded(coinsAmount); }), "Coins");
}

// The coins are added and flushed before the text is refreshed, since UpdateCoinsText reads the
// balance from GameData. Closing through OpenCoinsPanel also hides the MRec that opening the panel
// showed.
void MainMenuHandler::OnCoinsRewarded(int coinsAmount) {
    if (coinsAnim) coinsAnim->PlayCoinRewardAnimation(kCoinsFlown);
    GameData::Instance().AddCoins(coinsAmount);
    GameData::Flush();
    UpdateCoinsText();
    OpenCoinsPanel(false);
}

void MainMenuHandler::UpdateCoinsText() {
    const std::string balance = std::to_string(GameData::Instance().Coins);
    if (coins) coins->text = balance;
    if (shopCoins) shopCoins->text = balance;
}

void MainMenuHandler::OpenRemoveAds(bool open) {
    playOneShot(ClipType::UIClick);
    eng::SetActive(removeAds, open);
    AdRequests::Current().HideMRec();
}

void MainMenuHandler::RemoveAdsForSession() {
    playOneShot(ClipType::UIClick);
    AdRequests::Current().ShowRewarded(token_.guard([this] { OnRemoveAdsRewarded(); }), "RemoveSessionAds");
}

void MainMenuHandler::OnRemoveAdsRewarded() {
    const bool earned = AdConstants::countAdFreeReward();
    // Refreshed before the early return, so an ad that does not yet complete the offer still moves
    // the visible progress.
    if (adCount) adCount->text = AdConstants::adFreeProgressText();
    if (!earned) return;
    eng::SetActive(removeAds, false);
    showAdFreeState(true);
    AdConstants::RemoveAdsForSession();
}

void MainMenuHandler::showAdFreeState(bool adFree) {
    eng::SetActive(bannerFooter, !adFree);
    // noAds is a Button, so it must be tested before its object is asked for; SetActive then
    // receives nullptr when the field is unset.
    eng::SetActive(noAds ? noAds->gameObject() : nullptr, !adFree);
    if (!adFree && adCount) adCount->text = AdConstants::adFreeProgressText();
}

void MainMenuHandler::ClosePanel(eng::GameObject* panel) {
    eng::SetActive(panel, false);
    AdRequests::Current().HideMRec();
}

// The table is built on each call, so it holds the panel pointers as they are now. Names must
// match exactly, including case: "shop" finds nothing, logs an error and leaves both the panels
// and the MRec alone.
void MainMenuHandler::ClosePanelNamed(const std::string& panel) {
    const std::pair<const char*, eng::GameObject*> panels[] = {{"Settings", Settings},
                                                               {"removeAds", removeAds},
                                                               {"coinsPanel", coinsPanel},
                                                               {"Shop", Shop},
                                                               {"unlockLevel", unlockLevel}};
    for (auto& [name, object] : panels)
        if (panel == name) {
            ClosePanel(object);
            return;
        }
    eng::Log::error("MainMenuHandler.ClosePanel: no panel '" + panel + "'");
}

void MainMenuHandler::MoreGames() { openStoreLink(StoreLinks::load().MoreGamesUrl); }

}  // namespace glowcare
