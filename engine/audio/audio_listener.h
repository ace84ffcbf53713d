#pragma once
// The ears of the scene. Its pause and volume are global: pausing holds and silences every source
// (their positions stand still) until it is lifted.
#include "engine/core/component.h"

namespace eng {

class AudioListener : public Component {
public:
    static void setPaused(bool paused);
    static bool paused();
    static void setVolume(float volume);
    static float volume();
};

}  // namespace eng
