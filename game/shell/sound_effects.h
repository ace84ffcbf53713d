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

/// A held task's sound: started on the effects source only when that source is silent.
inline void keepSfx(ClipType clip) {
    if (auto* audio = AudioManager::Instance(); audio && !audio->isSFXPlaying()) audio->PlaySFX(clip);
}

/// Cuts the effects source if it is playing.
inline void cutSfx() {
    if (auto* audio = AudioManager::Instance(); audio && audio->isSFXPlaying()) audio->StopSFX();
}

}  // namespace glowcare
