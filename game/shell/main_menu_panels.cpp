// The menu's panels: settings, the music switch, coins and shop, the ad-free offer, closing, more games.
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/prefs.h"
#include "game/level/ad_constants.h"
#include "game/level/ad_requests.h"
#include "game/shell/audio_manager.h"
#include "game/shell/main_menu_handler.h"
#include "game/shell/store_links.h"

namespace glowcare {
namespace {

constexpr int kAdFreeRewards = 3;
constexpr int kCoinsFlown = 15;

void setActive(eng::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void MainMenuHandler::OpenSettings(bool open) {
    clickSound();
    setActive(Settings, open);
    if (open) {
        AdRequests::Current().ShowMRec();
        return;
    }
    AdRequests::Current().ShowInterstitial("");
    AdRequests::Current().HideMRec();
}

void MainMenuHandler::Music(bool on) {
    SettingsSwitches::Music(on);
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayMusic(ClipType::BGGameplay, eng::world().require<eng::Prefs>().GetInt("Music") == 1, 0, false);
}

void MainMenuHandler::OpenCoinsPanel(bool open) {
    setActive(coinsPanel, open);
    if (open) AdRequests::Current().ShowMRec();
    else AdRequests::Current().HideMRec();
}

void MainMenuHandler::OpenShop(bool open) {
    UpdateCoinsText();
    if (coinsAnim) coinsAnim->coinTarget = open ? coinTargetShopIcon : coinTargetMainMenuIcon;
    setActive(Shop, open);
    if (!open) AdRequests::Current().ShowInterstitial("Shop");
    AdRequests::Current().HideMRec();
}

void MainMenuHandler::RewardCoins(int coinsAmount) {
    AdRequests::Current().ShowRewarded(token_.guard([this, coinsAmount] { OnCoinsRewarded(coinsAmount); }), "Coins");
}

void MainMenuHandler::OnCoinsRewarded(int coinsAmount) {
    if (coinsAnim) coinsAnim->PlayCoinRewardAnimation(kCoinsFlown);
    GameData::Instance().Coins += coinsAmount;
    GameData::Save();
    UpdateCoinsText();
    OpenCoinsPanel(false);
}

void MainMenuHandler::UpdateCoinsText() {
    const std::string balance = std::to_string(GameData::Instance().Coins);
    if (coins) coins->text = balance;
    if (shopCoins) shopCoins->text = balance;
}

void MainMenuHandler::OpenRemoveAds(bool open) {
    clickSound();
    setActive(removeAds, open);
    AdRequests::Current().HideMRec();
}

void MainMenuHandler::RemoveAdsForSession() {
    clickSound();
    AdRequests::Current().ShowRewarded(token_.guard([this] { OnRemoveAdsRewarded(); }), "RemoveSessionAds");
}

void MainMenuHandler::OnRemoveAdsRewarded() {
    AdConstants::adCount += 1;
    if (adCount) adCount->text = std::to_string(AdConstants::adCount) + "/" + std::to_string(kAdFreeRewards);
    if (AdConstants::adCount < kAdFreeRewards) return;
    setActive(removeAds, false);
    showAdFreeState(true);
    AdConstants::RemoveAdsForSession();
}

void MainMenuHandler::showAdFreeState(bool adFree) {
    setActive(bannerFooter, !adFree);
    setActive(noAds ? noAds->gameObject() : nullptr, !adFree);
    if (!adFree && adCount) adCount->text = std::to_string(AdConstants::adCount) + "/" + std::to_string(kAdFreeRewards);
}

void MainMenuHandler::ClosePanel(eng::GameObject* panel) {
    setActive(panel, false);
    AdRequests::Current().HideMRec();
}

void MainMenuHandler::ClosePanelNamed(const std::string& panel) {
    const std::pair<const char*, eng::GameObject*> panels[] = {
        {"Settings", Settings}, {"removeAds", removeAds}, {"coinsPanel", coinsPanel}, {"Shop", Shop}, {"unlockLevel", unlockLevel}};
    for (auto& [name, object] : panels)
        if (panel == name) {
            ClosePanel(object);
            return;
        }
    eng::Log::error("MainMenuHandler.ClosePanel: no panel '" + panel + "'");
}

void MainMenuHandler::MoreGames() { openStoreLink(StoreLinks::load().MoreGamesUrl); }

}  // namespace glowcare
