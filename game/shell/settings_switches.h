#pragma once
// The three settings switches of the menu's settings panel and the level's pause panel. Each has an
// on and an off face; setting it shows the matching face, keeps the value in GameConstants and
// stores 1 or 0 under "Music", "Sound" or "Haptic". The owning component lists the faces and the
// switch buttons with `SettingsSwitches::fields(f)`, so the scenes name them on that component.
#include "engine/core/game_object.h"
#include "engine/data/fields.h"

namespace glowcare {

class SettingsSwitches {
public:
    virtual ~SettingsSwitches() = default;

    eng::GameObject* musicOnState = nullptr;
    eng::GameObject* musicOffState = nullptr;
    eng::GameObject* soundOnState = nullptr;
    eng::GameObject* soundOffState = nullptr;
    eng::GameObject* hapticOnState = nullptr;
    eng::GameObject* hapticOffState = nullptr;

    virtual void Music(bool on);
    void Sound(bool on);
    void Haptic(bool on);
    /// Sets the three switches from the stored values (a missing one counts as on) through the same
    /// operations as a tap.
    void ShowStoredSettings();

    static void fields(eng::Fields<SettingsSwitches> f);
};

}  // namespace glowcare
