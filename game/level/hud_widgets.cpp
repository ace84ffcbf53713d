/*
 * Animates panels on enabling and writes the level's title once at start, from the mode and index
 * in GameData.
 */
#include "game/level/hud_widgets.h"

#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/data/game_data.h"

namespace glowcare {

void PopIn::fields(eng::Fields<PopIn> f) {
    f.add("fromScale", &PopIn::fromScale);
    f.add("duration", &PopIn::duration);
}

void PopIn::OnEnable() {
    // A tween left from an earlier enabling would fight the new one over the scale, so it is
    // killed before the start scale is set.
    eng::tween::kill(transform());
    transform()->setLocalScale({fromScale, fromScale, 1});
    eng::tween::scale(transform(), 1.0f, duration).ease(eng::Ease::OutBack).unscaled();
}

void LevelLabel::fields(eng::Fields<LevelLabel> f) { f.add("label", &LevelLabel::label); }

void LevelLabel::Start() {
    if (!label) return;
    const GameData& data = GameData::Instance();
    label->text = eng::cat(data.SelectedMode == GameModes::Sorting ? "Sorting " : "Level ", data.SelectedLevel + 1);
}

}  // namespace glowcare
