#pragma once
// Plays the Sorting level on screen through the finger alone: it takes the next loose object that
// lies still and can be picked up, by a part of it no other object covers, drags it onto the
// faint outline of its place and lets go.
#include <functional>

#include "autoplay/finger.h"
#include "autoplay/level_player.h"

namespace glowcare {
class DragObj;
class SortingLevelHandler;
class UIManager;
}  // namespace glowcare

namespace glowcare::autoplay {

class SortingPlayer {
public:
    SortingPlayer(Finger& finger, LevelPlayer::Snapshot snapshot = {})
        : finger_(finger), snapshot_(std::move(snapshot)) {}

    /// Plays until the win screen shows or the countdown runs out; pictures ("start", "mid", "win")
    /// through the snapshot when there is one.
    LevelResult play();

private:
    DragObj* nextObject() const;
    /// A point of the object's collider that no other touchable collider covers (its centre when
    /// every point is covered).
    eng::Vec3 grabPoint(const DragObj& obj) const;
    void carry(DragObj& obj);

    Finger& finger_;
    LevelPlayer::Snapshot snapshot_;
    UIManager* hud_ = nullptr;
    SortingLevelHandler* handler_ = nullptr;
    bool midShot_ = false;
};

}  // namespace glowcare::autoplay
