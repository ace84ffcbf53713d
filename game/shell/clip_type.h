/*
 * Ties each sound id to its spelling and gives the engine's field codec both, so a data field can
 * hold a clip by name. The enum value doubles as the index into the name table, which makes the
 * order of the two lists one shared contract.
 */
#pragma once
// The sound clips of the game, the key of the audio manager's clip table. Written in data by name.
#include "engine/ui/named_enum_codec.h"

namespace glowcare {

enum class ClipType {
    BGMusic = 0,
    UIClick = 1,
    LevelComplete = 2,
    LevelFail = 3,
    Cuttings = 4,
    Wrong = 5,
    Drill = 6,
    Mosquitoe = 7,
    scisors = 8,
    balloonPop = 9,
    itemPick = 10,
    itemDrop = 11,
    taskComplete = 12,
    bellyBtnClean = 13,
    Sanitizer = 14,
    DirtPick = 15,
    oilDrop = 16,
    pimple = 17,
    nailCut = 18,
    massClipper = 19,
    TimesUp = 20,
    Mole = 21,
    Wax = 22,
    BGGameplay = 23,
    Popit = 24,
    waxClean = 25,
    popIn = 26,
    popOut = 27,
    waterSuck = 28,
    hairComb = 29,
    Injection = 30,
    Coins = 31,
    Sparkle = 32,
    LevelUnlock = 33,
};

}  // namespace glowcare

namespace eng::ui {
template <>
struct EnumNames<glowcare::ClipType> {
    // Position must equal the enum value: "pimple" sits at index 17 because pimple is 17. A new
    // clip needs an entry at the same place in both lists and a larger array size; a slot left
    // without a name would hold a null pointer.
    static constexpr std::array<const char*, 34> names{
        "BGMusic",   "UIClick",  "LevelComplete", "LevelFail", "Cuttings", "Wrong",        "Drill",
        "Mosquitoe", "scisors",  "balloonPop",    "itemPick",  "itemDrop", "taskComplete", "bellyBtnClean",
        "Sanitizer", "DirtPick", "oilDrop",       "pimple",    "nailCut",  "massClipper",  "TimesUp",
        "Mole",      "Wax",      "BGGameplay",    "Popit",     "waxClean", "popIn",        "popOut",
        "waterSuck", "hairComb", "Injection",     "Coins",     "Sparkle",  "LevelUnlock"};
};
}  // namespace eng::ui

namespace eng {
template <>
struct FieldCodec<glowcare::ClipType> : ui::NamedEnumCodec<glowcare::ClipType> {};
}  // namespace eng
