#pragma once
// Plays the Skincare level that is on screen the way a person would, through the finger alone: it
// looks for the tool of the task in play, and either sweeps it over what is still drawn of the
// surfaces that tool works on, or brings the tool's tip to each piece still waiting for it, letting
// go after each stroke so the tool returns and checks. It reads what the game draws and where; it
// never calls the game to get anything done.
#include <functional>
#include <vector>

#include "autoplay/finger.h"
#include "engine/core/math.h"

namespace eng {
class Collider2D;
class GameObject;
class ScratchSurface;
class Transform;
}  // namespace eng

namespace glowcare {
class DragTool;
class LevelTasksManager;
class UIManager;
}  // namespace glowcare

namespace glowcare::autoplay {

struct LevelResult {
    bool won = false;
    float countdown = 0;  // the level's countdown when it started, seconds
    float used = 0;       // of it, until the last task was done
};

class LevelPlayer {
public:
    /// `snapshot` (optional) is called once as the first tool has come in ("start"), once mid-level
    /// ("mid", during a stroke of the middle task) and once on the settled win screen ("win").
    using Snapshot = std::function<void(const char* moment)>;

    /// With `rewarded`, a variant tray is answered with a badged variant and its rewarded ad.
    LevelPlayer(Finger& finger, Snapshot snapshot = {}, bool rewarded = false)
        : finger_(finger), snapshot_(std::move(snapshot)), rewarded_(rewarded) {}

    /// Plays until the win screen shows, the countdown runs out, or nothing can be done any more.
    LevelResult play();

private:
    /// The tools of the task in play that can be picked up, stand still and are on screen.
    std::vector<DragTool*> readyTools() const;
    /// One stroke or touch with the first ready tool that has work left; false when none has.
    bool workATool();
    /// The active task object, or nullptr.
    eng::GameObject* taskInPlay() const;
    std::vector<eng::ScratchSurface*> surfacesOf(const DragTool& tool) const;
    /// One press-drag-release over what is left of the surfaces.
    void scrub(DragTool& tool, const std::vector<eng::ScratchSurface*>& surfaces);
    /// One press-drag-release bringing the tool's tip to one piece; false when there is none to reach.
    bool touchNextPiece(DragTool& tool);
    void letGoAndWait(DragTool& tool);
    /// The mid-level picture, taken once the middle task is in play.
    void maybeMidShot();

    Finger& finger_;
    Snapshot snapshot_;
    bool rewarded_ = false;
    bool midShot_ = false;
    UIManager* hud_ = nullptr;
    LevelTasksManager* tasks_ = nullptr;
};

}  // namespace glowcare::autoplay
