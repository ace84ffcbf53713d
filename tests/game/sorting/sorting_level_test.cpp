// The cards of the main menu's Sorting page as the "Main" scene builds them: price and lock, buying
// with exactly the price and with one coin too few, taps during the lock's opening, playing a bought
// card, and a purchase that survives a restart.
#include "game/sorting/sorting_level.h"

#include <gtest/gtest.h>

#include "engine/data/prefs.h"
#include "engine/data/scene_manager.h"
#include "engine/ui/find_clickable.h"
#include "game/data/game_data.h"
#include "support/shell_fixture.h"
#include "support/tap_button.h"
#include "support/test_world.h"

namespace {

using glowcare::GameData;
using glowcare::GameModes;
using glowcare::MainMenuHandler;
using glowcare::SortingLevel;

// The fixture opens the real menu and taps its buttons by name. Coins are set straight on the
// GameData record, while purchases are read back through both the cards and the preference store.
class SortingCardsTest : public ::testing::Test {
protected:
    // Loads "Main" and steps a frame before asking for the menu instance, then opens the Sorting
    // page. A second call builds a new menu, so card pointers taken before it must not be used
    // afterwards; card() looks them up afresh.
    void visit() {
        ASSERT_TRUE(tw.world().require<eng::SceneManager>().LoadSceneNow("Main"));
        tw.step();
        menu = MainMenuHandler::Instance();
        ASSERT_NE(menu, nullptr);
        click("SortingButton");
    }
    void click(const std::string& name) { testing_support::tapButton(tw, name); }
    // The index starts at 0 but the button names start at 1, so card(1) is the one tapped as
    // "SortingCard2".
    SortingLevel* card(int i) {
        return menu->AllSortingLevels[static_cast<std::size_t>(i)]->GetComponent<SortingLevel>();
    }
    // This reads the lock's own active flag, so the answer does not depend on whether the page
    // around it is showing.
    bool locked(int i) { return card(i)->fadeLock->activeSelf(); }
    bool active(eng::GameObject* o) const { return o && o->activeInHierarchy(); }

    // Declared before tw, so it is set up before the world is built and outlives it at teardown.
    testing_support::ShellState state;
    testing_support::TestWorld tw;
    MainMenuHandler* menu = nullptr;
};

TEST_F(SortingCardsTest, ThePageShowsEveryCardWithItsRisingPriceAndItsLock) {
    visit();
    ASSERT_GE(menu->AllSortingLevels.size(), 6u);
    ASSERT_LE(menu->AllSortingLevels.size(), 10u);
    // Starting from 0 with a strict comparison makes the first price at least 1 and rules out two
    // equal prices in a row.
    int previous = 0;
    for (int i = 0; i < static_cast<int>(menu->AllSortingLevels.size()); ++i) {
        SCOPED_TRACE(i);
        SortingLevel* c = card(i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->levelIndex, i);
        EXPECT_EQ(c->valText->text, std::to_string(c->unlockVal));
        EXPECT_TRUE(active(c->fadeLock));
        EXPECT_GT(c->unlockVal, previous);
        previous = c->unlockVal;
        // Each card is compared with those before it, which covers every pair once. With a shared
        // key, buying one card would also mark the other as bought.
        for (int j = 0; j < i; ++j) EXPECT_NE(card(j)->levelPref, c->levelPref) << "each card has its own key";
    }
    EXPECT_LE(card(0)->unlockVal, GameData::Instance().Coins) << "a new player can buy the first card";
}

TEST_F(SortingCardsTest, ExactlyThePriceBuysTheCardAndTheLockOpensOverThreeSeconds) {
    visit();
    // Exactly the price is enough: the purchase goes through and leaves 0. The card is stored as
    // bought at once, while the lock goes on showing until its opening has played.
    GameData::Instance().Coins = card(1)->unlockVal;
    click("SortingCard2");
    EXPECT_EQ(GameData::Instance().Coins, 0);
    EXPECT_EQ(tw.prefs().GetInt(card(1)->levelPref), 1);
    EXPECT_TRUE(card(1)->IsUnlock());
    EXPECT_EQ(menu->coins->text, "0");
    EXPECT_TRUE(card(1)->unlockAnim->enabled()) << "the lock plays its opening";
    EXPECT_TRUE(locked(1));

    click("SortingCard2");  // a tap while the lock opens does nothing
    EXPECT_FALSE(menu->sceneLoader->loading());
    tw.run(2.8f);
    EXPECT_TRUE(locked(1));
    // 2.8 + 0.3 = 3.1 s, so the lock is checked just before and just after its three seconds.
    tw.run(0.3f);
    EXPECT_FALSE(locked(1));
    EXPECT_TRUE(card(1)->canClick);
    // The card reaches its larger scale some time after the lock has gone, so a further wait is
    // needed before reading it.
    tw.run(0.6f);
    EXPECT_NEAR(menu->AllSortingLevels[1]->transform()->localScale().x, 1.075f, 1e-3f) << "the bought card stands out";
    EXPECT_FALSE(menu->sceneLoader->loading()) << "buying does not start the level";

    click("SortingCard2");
    EXPECT_TRUE(menu->sceneLoader->loading());
    EXPECT_EQ(GameData::Instance().SelectedMode, GameModes::Sorting);
    EXPECT_EQ(GameData::Instance().SelectedLevel, 1);
}

TEST_F(SortingCardsTest, OneCoinTooFewOpensTheCoinsPanelAndChangesNothing) {
    visit();
    GameData::Instance().Coins = card(2)->unlockVal - 1;
    click("SortingCard3");
    EXPECT_TRUE(active(menu->coinsPanel));
    EXPECT_EQ(GameData::Instance().Coins, card(2)->unlockVal - 1);
    // HasKey is used because reading a missing key could not be told apart from a stored 0. A
    // refused purchase must write nothing at all.
    EXPECT_FALSE(tw.prefs().HasKey(card(2)->levelPref));
    EXPECT_TRUE(locked(2));
    EXPECT_TRUE(card(2)->canClick);
}

TEST_F(SortingCardsTest, ABoughtCardStaysOpenAfterARestart) {
    visit();
    click("SortingCard1");
    // Taken after the purchase, so the value expected after the restart already has the price
    // deducted.
    const int left = GameData::Instance().Coins;
    tw.run(3.5f);
    // A restart: the record is read back from the store and the menu is built afresh.
    GameData::SetInstance(nullptr);
    visit();
    EXPECT_EQ(GameData::Instance().Coins, left);
    EXPECT_FALSE(locked(0));
    // The neighbouring card is still locked, so the restart restores each card by its own key and
    // does not open the page as a whole.
    EXPECT_TRUE(locked(1));
    click("SortingCard1");
    EXPECT_TRUE(menu->sceneLoader->loading()) << "one tap plays a card bought before";
}

TEST_F(SortingCardsTest, LeavingThePageDuringTheUnlockLeavesABoughtCard) {
    visit();
    click("SortingCard1");
    // The page is left right after buying, well inside the three seconds. On return the lock must
    // be gone and the card must take taps, even though its opening was not watched to the end.
    click("SkincareButton");
    tw.run(3.5f);
    click("SortingButton");
    EXPECT_FALSE(locked(0));
    EXPECT_TRUE(card(0)->canClick);
}

}  // namespace
