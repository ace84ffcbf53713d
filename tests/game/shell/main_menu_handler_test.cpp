// The main menu as the "Main" scene builds it: the lock display and counter, the mode switch and
// its "new" marker, the ad-free offer's counter shared with the level screens, playing a locked
// level once for an ad, the settings switches and the swapped first level.
#include "game/shell/main_menu_handler.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/data/prefs.h"
#include "engine/data/scene_manager.h"
#include "engine/ui/find_clickable.h"
#include "game/data/game_data.h"
#include "game/shell/ad_constants.h"
#include "support/shell_fixture.h"
#include "support/tap_button.h"
#include "support/test_world.h"

namespace {

using glowcare::AdConstants;
using glowcare::GameData;
using glowcare::GameModes;
using glowcare::MainMenuHandler;

// Drives the real "Main" scene by tapping its buttons by name, and reads the outcome from the
// handler, the game data, the stored preferences and the recorded ad calls. A test may call visit
// several times: each call loads the scene afresh while preferences and static state carry over,
// which is how the tests tell lasting effects from those of one visit.
class MainMenuTest : public ::testing::Test {
protected:
    /// Builds the menu scene, as a visit after `unlocked` levels.
    void visit(int unlocked = 1) {
        // Set before the load, because the menu works out its locks and its counter while it
        // starts.
        GameData::Instance().UnlockedLevels = unlocked;
        ASSERT_TRUE(tw.world().require<eng::SceneManager>().LoadSceneNow("Main"));
        tw.step();
        // Each visit builds a new handler and the old one leaves with its scene, so the pointer is
        // fetched again.
        menu = MainMenuHandler::Instance();
        ASSERT_NE(menu, nullptr);
    }
    void click(const std::string& name) { testing_support::tapButton(tw, name); }
    // Counts an object as hidden when a parent is inactive, and treats a null reference as hidden
    // too.
    bool active(eng::GameObject* o) const { return o && o->activeInHierarchy(); }
    int lockedCount() const {
        int n = 0;
        // Reads each lock's own flag, so the count does not depend on whether the list around it
        // is being shown.
        for (auto& level : menu->AllLevels) n += level.Locked->activeSelf() ? 1 : 0;
        return n;
    }

    // Declared before the world, so it is destroyed after it and is still there while the scene's
    // objects go down.
    testing_support::ShellState state;
    testing_support::TestWorld tw;
    MainMenuHandler* menu = nullptr;
};

TEST_F(MainMenuTest, LocksEveryLevelPastTheNewestUnlockedOneAndCountsThem) {
    struct Case {
        int unlocked;
        int open;
        const char* counter;
    };
    // 36 is one more than there are levels: the menu opens all 35 and must not print "36/35".
    for (Case c : {Case{1, 1, "1/35"}, Case{3, 3, "3/35"}, Case{35, 35, "35/35"}, Case{36, 35, "35/35"}}) {
        SCOPED_TRACE(c.unlocked);
        visit(c.unlocked);
        ASSERT_EQ(menu->AllLevels.size(), 35u);
        // Indices count from 0. With 3 unlocked, indices 0 to 2 are open and 3 to 34 are locked,
        // which makes 35 - 3 = 32 locks.
        for (int i = 0; i < 35; ++i)
            EXPECT_EQ(menu->AllLevels[static_cast<std::size_t>(i)].Locked->activeSelf(), i >= c.open)
                << "level " << i + 1;
        EXPECT_EQ(lockedCount(), 35 - c.open);
        EXPECT_EQ(menu->levelText->text, c.counter);
    }
    EXPECT_EQ(GameData::Instance().UnlockedLevels, 35);  // the wrap past the last level is clamped back
}

TEST_F(MainMenuTest, AnOpenLevelStartsItAndALockedOneOffersToPlayItOnceForAnAd) {
    visit(3);
    click("Level3");
    // Button names count from 1 and SelectedLevel from 0, so "Level3" selects 2.
    EXPECT_EQ(GameData::Instance().SelectedLevel, 2);
    EXPECT_TRUE(menu->sceneLoader->loading());

    // The click above left a load under way, so the locked path starts from a fresh menu and an
    // emptied call list.
    visit(3);
    state.ads->calls.clear();
    click("Level8");
    EXPECT_TRUE(active(menu->unlockLevel));
    EXPECT_EQ(menu->unlockLevelInd, 7);
    EXPECT_EQ(state.ads->count("ShowMRec"), 1);
    EXPECT_FALSE(menu->sceneLoader->loading());
    click("WatchToUnlock");
    // The name after the colon is the ad's placement, so this tells the level unlock from other
    // rewarded ads.
    EXPECT_EQ(state.ads->count("ShowRewarded:LevelUnlock"), 1);
    EXPECT_FALSE(menu->sceneLoader->loading());  // nothing until the ad pays out
    state.ads->earn();
    EXPECT_TRUE(AdConstants::rewardedLevel);
    EXPECT_EQ(GameData::Instance().SelectedLevel, 7);
    // The reward lets the level be played without raising the unlocked count, so it is still
    // locked on the next visit.
    EXPECT_EQ(GameData::Instance().UnlockedLevels, 3);
    EXPECT_TRUE(menu->sceneLoader->loading());

    visit(3);  // a new visit forgets the ad-played level
    EXPECT_FALSE(AdConstants::rewardedLevel);
    // -1 means that no locked level is waiting for an ad.
    EXPECT_EQ(menu->unlockLevelInd, -1);
    click("Level8");
    click("UnlockClose");
    EXPECT_FALSE(active(menu->unlockLevel));
    EXPECT_FALSE(menu->sceneLoader->loading());
}

TEST_F(MainMenuTest, SwitchingToSortingShowsItsListAndHidesTheNewMarkerForGood) {
    visit();
    EXPECT_TRUE(active(menu->notiIcon));
    EXPECT_TRUE(active(menu->SkinLevels));
    EXPECT_FALSE(active(menu->SortingLevels));

    click("SortingButton");
    EXPECT_TRUE(active(menu->SortingLevels));
    EXPECT_TRUE(active(menu->sortingBtnVisuals));
    EXPECT_FALSE(active(menu->SkinLevels));
    EXPECT_FALSE(active(menu->skinBtnVisuals));
    EXPECT_FALSE(active(menu->notiIcon));
    EXPECT_EQ(GameData::Instance().SelectedMode, GameModes::Sorting);
    // The stored 1 is what a later visit can go by; the objects of this scene do not survive it.
    EXPECT_EQ(tw.prefs().GetInt("Notification"), 1);
    tw.run(0.5f);
    // The selected mode's button grows to 1.15 over time, so the size is read after half a second.
    EXPECT_NEAR(menu->sortingBtnVisuals->transform()->localScale().x, 1.15f, 0.01f);

    visit();  // the persisted mode comes back, the marker does not
    EXPECT_TRUE(active(menu->SortingLevels));
    EXPECT_FALSE(active(menu->notiIcon));
    click("SkincareButton");
    EXPECT_TRUE(active(menu->SkinLevels));
    EXPECT_FALSE(active(menu->SortingLevels));
    EXPECT_EQ(GameData::Instance().SelectedMode, GameModes::Skincare);
    EXPECT_FALSE(active(menu->notiIcon));
}

TEST_F(MainMenuTest, PlayStartsASortingLevelOnlyOnceItsCardIsBought) {
    visit();
    click("SortingButton");
    // The level is chosen directly in the game data, which leaves the missing card as the thing
    // that stops Play.
    GameData::Instance().SelectedLevel = 2;
    click("PlayButton");
    EXPECT_FALSE(menu->sceneLoader->loading()) << "a locked, paid level is not played for free";

    // The key ends in the level's index from 0, the same number as SelectedLevel, and is stored
    // before the menu is built again.
    tw.prefs().SetInt("SortingLevel_2", 1);
    visit();
    // Set again after the visit, so nothing the menu does while starting can change the choice.
    GameData::Instance().SelectedLevel = 2;
    click("PlayButton");
    EXPECT_TRUE(menu->sceneLoader->loading());
    EXPECT_EQ(GameData::Instance().SelectedMode, GameModes::Sorting);

    visit(3);
    click("SkincareButton");
    // Skincare levels need no card: index 1 is among the three unlocked ones, so Play starts it.
    GameData::Instance().SelectedLevel = 1;
    click("PlayButton");
    EXPECT_TRUE(menu->sceneLoader->loading());
}

TEST_F(MainMenuTest, ZoomingAnotherSortingLevelSettlesTheLastOneBackToNormalSize) {
    visit();
    for (const char* name : {"Sorting1", "Sorting2", "Sorting3"}) menu->AllSortingLevels.push_back(tw.create(name));
    const auto scaleOf = [&](int i) {
        return menu->AllSortingLevels[static_cast<std::size_t>(i)]->transform()->localScale().x;
    };
    menu->ZoomLevel(1);
    tw.run(0.2f);  // its zoom is still under way
    // Comes while the first zoom is still running. That zoom has to be stopped as well as its
    // scale reset, or its remaining frames would enlarge the level again after the reset.
    menu->ZoomLevel(2);
    tw.run(1);
    EXPECT_FLOAT_EQ(scaleOf(0), 1);
    EXPECT_FLOAT_EQ(scaleOf(1), 1) << "the earlier zoom does not outlast the reset";
    EXPECT_NEAR(scaleOf(2), 1.075f, 1e-4f);
}

TEST_F(MainMenuTest, TheAdFreeOfferCountsRewardsFromEveryScreenAndGrantsTheThird) {
    // The counter is static and shared, so the menu's label has to start from it and not from 0.
    AdConstants::adCount = 1;  // one earned on a level screen
    visit();
    EXPECT_EQ(menu->adCount->text, "1/3");
    click("NoAdsButton");
    EXPECT_TRUE(active(menu->removeAds));
    click("WatchForNoAds");
    state.ads->earn();
    // 1 + 1 = 2 rewards of 3, so the panel stays open for another ad.
    EXPECT_EQ(menu->adCount->text, "2/3");
    EXPECT_TRUE(active(menu->removeAds));
    click("WatchForNoAds");
    state.ads->earn();
    EXPECT_EQ(AdConstants::adCount, 3);
    EXPECT_EQ(tw.prefs().GetInt("RemoveAdsForSession"), 1);
    EXPECT_FALSE(active(menu->removeAds));
    EXPECT_FALSE(active(menu->bannerFooter));
    EXPECT_FALSE(active(menu->noAds->gameObject()));
    // At least one hide is asked for, as more than one part of the menu may hide the banner.
    EXPECT_GE(state.ads->count("HideBanner"), 1);

    visit();  // the period lasts the session: later visits show no offer
    EXPECT_FALSE(active(menu->noAds->gameObject()));
    EXPECT_FALSE(active(menu->bannerFooter));
}

TEST_F(MainMenuTest, TheFirstVisitStoresTheThreeSwitchesAndTheSettingsPanelFlipsThem) {
    // Checked before the visit, because the visit itself writes the keys.
    for (const char* key : {"Music", "Sound", "Haptic"}) EXPECT_FALSE(tw.prefs().HasKey(key));
    visit();
    // The default of -1 keeps a key that was never written from passing as a stored value.
    for (const char* key : {"Music", "Sound", "Haptic"}) EXPECT_EQ(tw.prefs().GetInt(key, -1), 1) << key;

    click("SettingsButton");
    EXPECT_TRUE(active(menu->Settings));
    click("SoundOn");
    EXPECT_EQ(tw.prefs().GetInt("Sound"), 0);
    EXPECT_FALSE(active(menu->soundOnState));
    EXPECT_TRUE(active(menu->soundOffState));
    // Two taps turn haptics off and on again; the second button can be tapped only after the first
    // tap has swapped the two.
    click("HapticOn");
    click("HapticOff");
    EXPECT_EQ(tw.prefs().GetInt("Haptic"), 1);
    click("SettingsClose");
    click("SettingsButton");
    click("SettingsClose");
    // Two rounds of opening and closing give two interstitials; the three switch taps in between
    // add none.
    EXPECT_EQ(state.ads->count("ShowInterstitial:"), 2);

    visit();  // a stored "off" survives the next visit
    EXPECT_EQ(tw.prefs().GetInt("Sound"), 0);
    // The panel is closed on a new visit, so the object's own flag is read; its state in the
    // hierarchy would be inactive either way.
    EXPECT_TRUE(menu->soundOffState->activeSelf());
}

TEST_F(MainMenuTest, SwappingTheFirstLevelTradesTheTwoButtonsButKeepsWhatEachPlaceOpens) {
    // Two unlocked levels leave index 0 open and index 3 locked, so a lock that moved along with
    // its button would be noticed.
    visit(2);
    auto pos = [](MainMenuHandler::LevelButtons& l) {
        return l.levelButton->GetComponent<eng::ui::RectTransform>()->anchoredPosition;
    };
    auto label = [](MainMenuHandler::LevelButtons& l) {
        return l.levelButton->gameObject()->GetComponentInChildren<eng::ui::Text>()->text;
    };
    // Buttons and position are saved before the swap, because the swap rewrites the list entries
    // they are read from.
    eng::ui::Button* firstButton = menu->AllLevels[0].levelButton;
    eng::ui::Button* fourthButton = menu->AllLevels[3].levelButton;
    const eng::Vec2 firstPlace = pos(menu->AllLevels[0]);
    eng::LogCapture log;

    menu->SwapFirstLevel(3);
    EXPECT_TRUE(log.contains("Swapped level 0 with level 3 (manual position swap)."));
    EXPECT_EQ(menu->AllLevels[0].levelButton, fourthButton);
    EXPECT_EQ(pos(menu->AllLevels[0]), firstPlace);
    // The label belongs to the place and not to the button: the fourth button now stands first and
    // reads "1".
    EXPECT_EQ(label(menu->AllLevels[0]), "1");
    EXPECT_EQ(label(menu->AllLevels[3]), "4");
    EXPECT_FALSE(menu->AllLevels[0].Locked->activeSelf());
    EXPECT_TRUE(menu->AllLevels[3].Locked->activeSelf());
    fourthButton->click();  // now in the first place: opens level index 0
    EXPECT_EQ(GameData::Instance().SelectedLevel, 0);
    firstButton->click();  // now in the fourth place: locked
    EXPECT_EQ(menu->unlockLevelInd, 3);

    // 0 is the first level itself, 35 is one past the last index of 34, and -2 is negative; each
    // must be refused before it is used as an index.
    for (int invalid : {0, 35, -2}) {
        log.clear();
        menu->SwapFirstLevel(invalid);
        EXPECT_TRUE(log.contains("No swap needed or invalid index.")) << invalid;
    }
}

TEST_F(MainMenuTest, CoinRewardsPayOnlyWhenTheAdIsWatched) {
    visit();
    EXPECT_EQ(menu->coins->text, "25");
    click("AddCoinsButton");
    EXPECT_TRUE(active(menu->coinsPanel));
    click("WatchForCoins");
    // Tapping only starts the ad; the balance stays at 25 until the reward is earned, and then
    // becomes 25 + 100 = 125.
    EXPECT_EQ(GameData::Instance().Coins, 25);
    state.ads->earn();
    EXPECT_EQ(GameData::Instance().Coins, 125);
    EXPECT_EQ(menu->coins->text, "125");
    EXPECT_FALSE(active(menu->coinsPanel));
    // The balance must already be in the stored record, not just in memory, or it would be lost
    // with the session.
    EXPECT_NE(tw.prefs().GetString("GameData_PrefsKey").find("\"Coins\":125"), std::string::npos);

    click("ShopButton");
    // Flying coins aim at the counter of the open screen, so opening the shop changes the target
    // and closing it has to change it back.
    EXPECT_EQ(menu->coinsAnim->coinTarget, menu->coinTargetShopIcon);
    click("ShopOffer50");
    state.ads->earn();
    // 125 + 50 = 175, shown on the shop's own counter.
    EXPECT_EQ(menu->shopCoins->text, "175");
    click("ShopClose");
    EXPECT_EQ(menu->coinsAnim->coinTarget, menu->coinTargetMainMenuIcon);
    EXPECT_EQ(state.ads->count("ShowInterstitial:Shop"), 1);
}

}  // namespace
