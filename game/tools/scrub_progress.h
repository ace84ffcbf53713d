#pragma once
// What every scrub-clean check does with its surfaces: compare the erase progress with a strict
// threshold (exactly the threshold is not enough), wipe them to finished, and show on the tool how
// much it has cleaned.
#include <initializer_list>

namespace eng {
class ScratchSurface;
class SpriteRenderer;
}  // namespace eng

namespace glowcare {

class DragTool;

/// How long a tool's progress sprite takes to follow the progress.
constexpr float kProgressFollowSeconds = 0.01f;

/// Every surface's erase progress is above `threshold`.
/// (The list holds the tools' own non-const pointers so finishWhenPast can hand its list on.)
bool allPast(std::initializer_list<eng::ScratchSurface*> surfaces, float threshold);
/// Each surface wiped completely (its covering sprite disappears at once).
void fillAll(std::initializer_list<eng::ScratchSurface*> surfaces);
/// The usual check: when every surface is past `threshold` they are wiped, the tool locks, and the
/// answer is true (the caller then closes its task).
bool finishWhenPast(DragTool& tool, std::initializer_list<eng::ScratchSurface*> surfaces, float threshold);
/// Tweens the sprite's alpha to the surface's erase progress.
void followProgress(eng::SpriteRenderer* sprite, const eng::ScratchSurface* surface,
                    float seconds = kProgressFollowSeconds);

}  // namespace glowcare
