#pragma once
// Sound effects from game code: a scene played without the audio manager (tests, a broken boot)
// stays silent instead of failing.
#include "game/shell/audio_manager.h"

namespace glowcare {

inline void playOneShot(ClipType clip) {
    if (auto* audio = AudioManager::Instance()) audio->PlaySFXOneShot(clip);
}

inline void playSfx(ClipType clip) {
    if (auto* audio = AudioManager::Instance()) audio->PlaySFX(clip);
}

}  // namespace glowcare
