#pragma once
// One card of the main menu's Sorting page: it shows the level's price and lock, sells the level for
// coins (the lock opens over 3 s, during which taps are ignored), and once bought starts the level on
// the next tap. A card too dear for the player's coins opens the coins panel.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/shell/main_menu_handler.h"

namespace glowcare {

class SortingLevel : public eng::Component {
public:
    static constexpr float kUnlockSeconds = 3;

    eng::GameObject* fadeLock = nullptr;
    std::string levelPref;
    int unlockVal = 0;
    int levelIndex = 0;
    eng::ui::Text* valText = nullptr;
    MainMenuHandler* menuHandler = nullptr;
    eng::Animator* unlockAnim = nullptr;
    eng::ui::Button* levelButton = nullptr;
    bool canClick = true;

    /// The card's stored flag is 1.
    bool IsUnlock() const;

    void OnEnable() override;
    void PlayLevel();
    void LoadScene();

    static void fields(eng::Fields<SortingLevel> f);

private:
    void buy();
    eng::Routine finishUnlock();
};

/// Takes `price` coins and stores `levelPref` as bought in one write of the preference store, so a
/// crash at any point leaves either both changes on disk or neither. False (nothing changed) when
/// the coins do not reach the price.
bool payAndUnlock(int price, const std::string& levelPref);

}  // namespace glowcare
