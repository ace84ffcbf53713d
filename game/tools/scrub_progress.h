#pragma once
// What every scrub-clean check does with its surfaces: compare the erase progress with a strict
// threshold (exactly the threshold is not enough), wipe them to finished, and show on the tool how
// much it has cleaned. A painting check (Restore-mode surfaces) is the same check turned round: the
// progress must fall strictly below the threshold, and the surface is then shown whole.
#include <vector>

namespace eng {
class ScratchSurface;
class SpriteRenderer;
}  // namespace eng

namespace glowcare {

class DragTool;

/// How long a tool's progress sprite takes to follow the progress.
constexpr float kProgressFollowSeconds = 0.01f;

using Surfaces = std::vector<eng::ScratchSurface*>;

/// What sets one scrub tool's check apart.
struct ScrubTraits {
    float threshold = 0.9f;          // every watched surface strictly past it
    bool followAfterReturn = true;   // a one-surface tool's progress sprite follows once more on landing
    bool silenceBeforeWipe = false;  // a met check stops the surfaces' scrub sound first
    bool lockWhenDone = true;        // a met check clears canDrag (the shower stays free)
    bool paints = false;             // Restore surfaces: strictly below the threshold, then shown whole
};

/// The check of a painting tool: done when less than `threshold` of the surface is still bare.
constexpr ScrubTraits paintTraits(float threshold) { return {.threshold = threshold, .paints = true}; }

/// The surface is set and its erase progress is above `threshold`.
bool isPast(const eng::ScratchSurface* surface, float threshold);
/// Every surface is past `threshold`.
bool allPast(const Surfaces& surfaces, float threshold);
/// The surface is set and its erase progress is below `threshold` (painted far enough).
bool isPainted(const eng::ScratchSurface* surface, float threshold);
/// The check after a return: when every surface is past the threshold they are wiped completely
/// (their covering sprites disappear at once; painted ones show whole at once, progress 0), the tool
/// locks as its traits say, and the answer is true (the caller then closes its task).
bool finishScrub(DragTool& tool, const Surfaces& surfaces, const ScrubTraits& traits);
/// Tweens the sprite's alpha to the surface's erase progress.
void followProgress(eng::SpriteRenderer* sprite, const eng::ScratchSurface* surface,
                    float seconds = kProgressFollowSeconds);

}  // namespace glowcare
