#pragma once
// What a contact tool has still to touch: the pieces on the body that wait for it and the point of
// the tool that must reach them (its tagged tip, or the trash tweezer's grip).
#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace glowcare {
class DragTool;
}

namespace glowcare::autoplay {

struct Piece {
    eng::Vec3 at;
    std::function<bool()> taken;  // the piece has reacted to the touch
};

struct Reach {
    eng::Transform* tip = nullptr;
    std::vector<Piece> pieces;
    /// Seconds to keep the tip on a piece once it reacted (a tweezer holding a piece).
    float hold = 0;
};

/// The pieces of `level` waiting for `tool` now; no tip when the tool touches nothing.
Reach reachFor(const DragTool& tool, const eng::GameObject& level);

}  // namespace glowcare::autoplay
