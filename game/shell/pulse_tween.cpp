/*
 * Pulses an object's scale from enable until disable, using an endless tween.
 */
#include "game/shell/pulse_tween.h"

#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace glowcare {

void PulseTween::fields(eng::Fields<PulseTween> f) {
    f.add("toScale", &PulseTween::toScale);
    f.add("duration", &PulseTween::duration);
}

void PulseTween::OnEnable() {
    eng::Transform* t = transform();
    // Killing the tween can leave a scale midway, so each run restarts from 1.
    t->setLocalScale({1, 1, 1});
    eng::tween::scale(t, toScale, duration).ease(eng::Ease::InOutSine).loops(-1, eng::LoopType::Yoyo);
}

void PulseTween::OnDisable() { eng::tween::kill(transform()); }

}  // namespace glowcare
