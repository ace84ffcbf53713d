#pragma once
// What the platform says about the device: system memory (overridable, as `set memory MB` does),
// the quality level and target frame rate the game picked, and the low-memory notice.
#include "engine/core/event.h"
#include "engine/core/system.h"

namespace eng {

class Device : public System {
public:
    Device();
    /// System memory in MB as the system reports it (or the override).
    int systemMemorySize() const { return override_ > 0 ? override_ : physicalMB_; }
    void overrideSystemMemory(int mb) { override_ = mb; }

    int qualityLevel() const { return quality_; }
    void setQualityLevel(int level) { quality_ = level; }
    /// Frames a second the main loop aims for; -1 means the platform default (60).
    int targetFrameRate() const { return targetFps_; }
    void setTargetFrameRate(int fps) { targetFps_ = fps; }

    /// Raised when the system reports that memory is low.
    Event<> lowMemory;
    void reportLowMemory() { lowMemory.raise(); }

private:
    int physicalMB_ = 4096;
    int override_ = 0;
    int quality_ = 3;
    int targetFps_ = -1;
};

}  // namespace eng
