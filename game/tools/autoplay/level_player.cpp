/*
 * Plays a level with a simulated finger. play() finds the HUD and the tasks manager, then gives
 * playUntilOutcome a step to run: take the current task's ready tool, scrub the surfaces its brush
 * has not finished, or else touch the nearest piece. hud_ and tasks_ must be set first, as the
 * other methods use tasks_ unchecked. Each press ends in letGoAndWait, so a step starts with the
 * finger lifted.
 */
#include "game/tools/autoplay/level_player.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/scratch/scratch_surface.h"
#include "engine/tween/tween.h"
#include "game/level/gameplay_manager.h"
#include "game/level/level_tasks_manager.h"
#include "game/level/ui_manager.h"
#include "game/tools/autoplay/outcome_loop.h"
#include "game/tools/autoplay/pieces.h"
#include "game/tools/autoplay/uncovered_spots.h"
#include "game/tools/drag_tool.h"

namespace glowcare::autoplay {
namespace {

constexpr float kStrokeSeconds = 2.5f;  // a person lifts the finger now and then to see the result
constexpr float kIdleSeconds = 0.1f;    // looking again when nothing can be done yet
constexpr float kReactSeconds = 0.6f;   // longest wait on a touched piece
constexpr float kSpareSeconds = 10;     // the win screen comes 3 s after the last task
constexpr float kWinSettleSeconds = 3;  // the win screen's pictures and coins have come in

bool active(const eng::GameObject* o) { return o && o->activeInHierarchy(); }

/// The point of the tool's own press collider a finger would hold.
eng::Vec3 pressPoint(const DragTool& tool) {
    // The first non-trigger collider that is in the simulation wins; a tool without one is held at
    // its own position.
    for (const auto& c : tool.gameObject()->components())
        if (auto* collider = dynamic_cast<const eng::Collider2D*>(c.get());
            collider && !collider->isTrigger && collider->inSimulation())
            return {collider->bounds().center(), 0};
    return tool.transform()->position();
}

}  // namespace

LevelResult LevelPlayer::play() {
    // Both objects are looked up again on each check, for up to 2 s, as the scene may still be
    // starting.
    finger_.waitUntil(
        [this] {
            hud_ = UIManager::Instance();
            tasks_ = eng::FindObjectOfType<LevelTasksManager>();
            return hud_ && tasks_;
        },
        2);
    if (!hud_ || !tasks_) return {};
    return playUntilOutcome(finger_, *hud_, snapshot_, {kSpareSeconds, kWinSettleSeconds}, [this] {
        if (DragTool* tool = readyTool()) {
            auto surfaces = surfacesOf(*tool);
            // Surfaces go before pieces: the tool touches pieces only once surfacesOf() returns
            // nothing for it.
            if (!surfaces.empty())
                scrub(*tool, surfaces);
            else if (!touchNextPiece(*tool))
                finger_.wait(kIdleSeconds);
        } else {
            finger_.wait(kIdleSeconds);
        }
    });
}

DragTool* LevelPlayer::readyTool() const {
    int index = tasks_->currentTaskIndex;
    // An index outside the list, such as one past the last task, means no tool, and the step just
    // idles.
    if (index < 0 || index >= static_cast<int>(tasks_->AllTasks.size())) return nullptr;
    eng::GameObject* task = tasks_->AllTasks[static_cast<std::size_t>(index)];
    if (!active(task)) return nullptr;
    std::vector<DragTool*> tools;
    task->GetComponentsInChildren(tools);
    for (DragTool* t : tools)
        if (t->canDrag && !eng::tween::isTweening(t->gameObject())) return t;
    return nullptr;
}

std::vector<eng::ScratchSurface*> LevelPlayer::surfacesOf(const DragTool& tool) const {
    std::vector<eng::ScratchSurface*> all, mine;
    tasks_->gameObject()->GetComponentsInChildren(all);
    // The search covers everything under the tasks manager; a surface belongs to the tool whose
    // transform is, or contains, its brushPoint. One erased to 0.99 is still kept, one at 1 is
    // dropped.
    for (eng::ScratchSurface* s : all)
        if (s->brushPoint && (s->brushPoint == tool.transform() || s->brushPoint->IsChildOf(tool.transform())) &&
            s->erased() < 1)
            mine.push_back(s);
    return mine;
}

void LevelPlayer::scrub(DragTool& tool, const std::vector<eng::ScratchSurface*>& surfaces) {
    finger_.press(pressPoint(tool));
    // The finger holds the tool where it took it, so the brush keeps its distance to the finger.
    eng::Vec3 reach = surfaces.front()->brushPoint->position() - finger_.position();
    std::vector<eng::Vec3> spots;
    for (eng::ScratchSurface* s : surfaces) {
        eng::Vec2 brush = brushFootprint(*s);
        // The narrower side of the brush sets the value: a brush of 1.0 by 0.5 gives 0.3, less
        // than its size in either direction.
        auto left = uncoveredSpots(*s, 0.6f * std::min(brush.x, brush.y));
        spots.insert(spots.end(), left.begin(), left.end());
    }
    // A surface can be unfinished and yet yield no spots; its own position then gives the loop one
    // target.
    if (spots.empty()) spots.push_back(surfaces.front()->transform()->position());
    const double start = eng::Time::timeAsDouble();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // Subtracting reach puts the brush, not the finger, on the spot: with a reach of (0, 2), a
        // spot at (5, 5) sends the finger to (5, 3).
        finger_.dragTo(spots[i] - reach);
        const double stroking = eng::Time::timeAsDouble() - start;
        if (i == spots.size() / 2 || stroking > kStrokeSeconds / 2) maybeMidShot();
        // Spots left after 2.5 s are not lost: the next step asks for the uncovered ones again.
        if (stroking > kStrokeSeconds) break;
    }
    letGoAndWait(tool);
}

bool LevelPlayer::touchNextPiece(DragTool& tool) {
    Reach r = reachFor(tool, *tasks_->gameObject());
    // Returning before the press leaves the finger up, and the caller waits instead.
    if (!r.tip || r.pieces.empty()) return false;
    finger_.press(pressPoint(tool));
    eng::Vec3 tipOffset = r.tip->position() - finger_.position();
    // The nearest piece first, as a hand would go.
    auto nearest = std::min_element(r.pieces.begin(), r.pieces.end(), [&](const Piece& a, const Piece& b) {
        return eng::Vec3::distance(a.at, r.tip->position()) < eng::Vec3::distance(b.at, r.tip->position());
    });
    finger_.dragTo(nearest->at - tipOffset);
    maybeMidShot();
    // The hold is added only if the piece was taken within 0.6 s; otherwise the tool is let go and
    // a later step can try again.
    if (finger_.waitUntil(nearest->taken, kReactSeconds) && r.hold > 0) finger_.wait(r.hold);
    letGoAndWait(tool);
    return true;
}

void LevelPlayer::maybeMidShot() {
    // Integer division sets the halfway mark: with 5 tasks the picture is due from index 2 on, and
    // midShot_ limits it to one.
    if (midShot_ || !snapshot_ || tasks_->currentTaskIndex < static_cast<int>(tasks_->AllTasks.size()) / 2) return;
    midShot_ = true;
    snapshot_("mid");
}

void LevelPlayer::letGoAndWait(DragTool& tool) {
    finger_.release();
    eng::GameObject* o = tool.gameObject();
    // Letting go may start a tween on the tool; it gets up to 1 s to end, then two frames' time at
    // 60 per second.
    finger_.waitUntil([o] { return !eng::tween::isTweening(o); }, 1);
    finger_.wait(2.0f / 60.0f);
}

}  // namespace glowcare::autoplay
