/*
 * Turns a switch change into three effects: the matching face is shown, the value is saved to
 * Prefs at once, and the same 1 or 0 is put in GameConstants. storeSwitch does the first two and
 * returns the number for the third. ShowStoredSettings feeds saved values back through the same
 * setters.
 */
#include "game/shell/settings_switches.h"

#include "engine/core/world.h"
#include "engine/data/prefs.h"
#include "game/shell/game_constants.h"

namespace glowcare {
namespace {

int storeSwitch(const char* key, bool on, eng::GameObject* onFace, eng::GameObject* offFace) {
    eng::SetActive(onFace, on);
    eng::SetActive(offFace, !on);
    const int value = on ? 1 : 0;
    eng::Prefs& prefs = eng::world().require<eng::Prefs>();
    prefs.SetInt(key, value);
    prefs.flush();
    return value;
}

}  // namespace

void SettingsSwitches::fields(eng::Fields<SettingsSwitches> f) {
    f.add("musicOnState", &SettingsSwitches::musicOnState);
    f.add("musicOffState", &SettingsSwitches::musicOffState);
    f.add("soundOnState", &SettingsSwitches::soundOnState);
    f.add("soundOffState", &SettingsSwitches::soundOffState);
    f.add("hapticOnState", &SettingsSwitches::hapticOnState);
    f.add("hapticOffState", &SettingsSwitches::hapticOffState);
    // Music is virtual, so a call through this pointer reaches the owner's override, such as the
    // menu's that also controls playback.
    f.method("Music", &SettingsSwitches::Music);
    f.method("Sound", &SettingsSwitches::Sound);
    f.method("Haptic", &SettingsSwitches::Haptic);
}

void SettingsSwitches::Music(bool on) {
    GameConstants::Instance().Music = storeSwitch("Music", on, musicOnState, musicOffState);
}
void SettingsSwitches::Sound(bool on) {
    GameConstants::Instance().Sound = storeSwitch("Sound", on, soundOnState, soundOffState);
}
void SettingsSwitches::Haptic(bool on) {
    GameConstants::Instance().Haptic = storeSwitch("Haptic", on, hapticOnState, hapticOffState);
}

void SettingsSwitches::ShowStoredSettings() {
    const eng::Prefs& prefs = eng::world().require<eng::Prefs>();
    // A missing key reads as 1, and passing it through the setter writes it, so later reads
    // without a default find a value.
    Music(prefs.GetInt("Music", 1) == 1);
    Sound(prefs.GetInt("Sound", 1) == 1);
    Haptic(prefs.GetInt("Haptic", 1) == 1);
}

}  // namespace glowcare
