#include "autoplay/level_player.h"

#include <algorithm>
#include <cmath>

#include "autoplay/outcome_loop.h"
#include "autoplay/pieces.h"
#include "autoplay/uncovered_spots.h"
#include "autoplay/variant_tray.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scratch/scratch_surface.h"
#include "engine/tween/tween.h"
#include "game/level/gameplay_manager.h"
#include "game/level/level_tasks_manager.h"
#include "game/level/ui_manager.h"
#include "game/tools/drag_tool.h"

namespace glowcare::autoplay {
namespace {

constexpr float kStrokeSeconds = 2.5f;    // a person lifts the finger now and then to see the result
constexpr float kIdleSeconds = 0.1f;      // looking again when nothing can be done yet
constexpr float kReactSeconds = 0.6f;     // longest wait on a touched piece
constexpr float kSpareSeconds = 10;       // the win screen comes 3 s after the last task
constexpr float kWinSettleSeconds = 3;    // the win screen's pictures and coins have come in
constexpr float kStartSettleSeconds = 1;  // the first tool has come in

bool active(const eng::GameObject* o) { return o && o->activeInHierarchy(); }

/// Neither the tool nor what carries it is moving (a tool in a container that is still sliding in
/// or hopping out is not to be taken yet).
bool settled(const eng::Transform* t) {
    for (; t; t = t->parent())
        if (eng::tween::isTweening(t->gameObject())) return false;
    return true;
}

bool onScreen(const eng::Transform& t) {
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return true;
    eng::Vec3 at = t.position(), c = cam->transform()->position();
    const float halfH = cam->orthographicSize, halfW = cam->halfWidth();
    return std::fabs(at.x - c.x) < halfW && std::fabs(at.y - c.y) < halfH;
}

/// The point of the tool's own press collider a finger would hold.
eng::Vec3 pressPoint(const DragTool& tool) {
    for (const auto& c : tool.gameObject()->components())
        if (auto* collider = dynamic_cast<const eng::Collider2D*>(c.get());
            collider && !collider->isTrigger && collider->inSimulation())
            return {collider->bounds().center(), 0};
    return tool.transform()->position();
}

}  // namespace

LevelResult LevelPlayer::play() {
    finger_.waitUntil(
        [this] {
            hud_ = UIManager::Instance();
            tasks_ = eng::FindObjectOfType<LevelTasksManager>();
            return hud_ && tasks_;
        },
        2);
    if (!hud_ || !tasks_) return {};
    bool started = false;
    return playUntilOutcome(finger_, *hud_, snapshot_, {kSpareSeconds, kWinSettleSeconds}, [this, &started] {
        if (!started && snapshot_) {
            finger_.wait(kStartSettleSeconds);
            snapshot_("start");
        }
        started = true;
        eng::GameObject* task = taskInPlay();
        if (!(task && chooseVariant(finger_, *task, rewarded_)) && !workATool()) finger_.wait(kIdleSeconds);
    });
}

eng::GameObject* LevelPlayer::taskInPlay() const {
    int index = tasks_->currentTaskIndex;
    if (index < 0 || index >= static_cast<int>(tasks_->AllTasks.size())) return nullptr;
    eng::GameObject* task = tasks_->AllTasks[static_cast<std::size_t>(index)];
    return active(task) ? task : nullptr;
}

std::vector<DragTool*> LevelPlayer::readyTools() const {
    std::vector<DragTool*> tools, ready;
    if (eng::GameObject* task = taskInPlay()) task->GetComponentsInChildren(tools);
    for (DragTool* t : tools)
        if (t->canDrag && settled(t->transform()) && onScreen(*t->transform())) ready.push_back(t);
    return ready;
}

bool LevelPlayer::workATool() {
    for (DragTool* tool : readyTools()) {
        auto surfaces = surfacesOf(*tool);
        if (!surfaces.empty()) {
            scrub(*tool, surfaces);
            return true;
        }
        if (touchNextPiece(*tool)) return true;
    }
    return false;
}

std::vector<eng::ScratchSurface*> LevelPlayer::surfacesOf(const DragTool& tool) const {
    std::vector<eng::ScratchSurface*> all, mine;
    tasks_->gameObject()->GetComponentsInChildren(all);
    for (eng::ScratchSurface* s : all) {
        // A painted surface has work while some of it is bare, an erased one while some still shows.
        const bool left = s->mask().mode == eng::ScratchMode::Restore ? s->erased() > 0 : s->erased() < 1;
        if (s->brushPoint && (s->brushPoint == tool.transform() || s->brushPoint->IsChildOf(tool.transform())) &&
            left && s->gameObject()->activeInHierarchy())
            mine.push_back(s);
    }
    return mine;
}

void LevelPlayer::scrub(DragTool& tool, const std::vector<eng::ScratchSurface*>& surfaces) {
    finger_.press(pressPoint(tool));
    // The finger holds the tool where it took it, so the brush keeps its distance to the finger.
    eng::Vec3 reach = surfaces.front()->brushPoint->position() - finger_.position();
    std::vector<eng::Vec3> spots;
    for (eng::ScratchSurface* s : surfaces) {
        eng::Vec2 brush = brushFootprint(*s);
        auto left = uncoveredSpots(*s, 0.6f * std::min(brush.x, brush.y));
        spots.insert(spots.end(), left.begin(), left.end());
    }
    if (spots.empty()) spots.push_back(surfaces.front()->transform()->position());
    const double start = eng::Time::timeAsDouble();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        finger_.dragTo(spots[i] - reach);
        const double stroking = eng::Time::timeAsDouble() - start;
        if (i == spots.size() / 2 || stroking > kStrokeSeconds / 2) maybeMidShot();
        if (stroking > kStrokeSeconds) break;
    }
    letGoAndWait(tool);
}

bool LevelPlayer::touchNextPiece(DragTool& tool) {
    Reach r = reachFor(tool, *tasks_->gameObject());
    if (!r.tip || r.pieces.empty()) return false;
    finger_.press(pressPoint(tool));
    eng::Vec3 tipOffset = r.tip->position() - finger_.position();
    // The nearest piece first, as a hand would go.
    auto nearest = std::min_element(r.pieces.begin(), r.pieces.end(), [&](const Piece& a, const Piece& b) {
        return eng::Vec3::distance(a.at, r.tip->position()) < eng::Vec3::distance(b.at, r.tip->position());
    });
    finger_.dragTo(nearest->at - tipOffset);
    maybeMidShot();
    if (finger_.waitUntil(nearest->taken, kReactSeconds) && r.hold > 0) finger_.wait(r.hold);
    letGoAndWait(tool);
    return true;
}

void LevelPlayer::maybeMidShot() {
    if (midShot_ || !snapshot_ || tasks_->currentTaskIndex < static_cast<int>(tasks_->AllTasks.size()) / 2) return;
    midShot_ = true;
    snapshot_("mid");
}

void LevelPlayer::letGoAndWait(DragTool& tool) {
    finger_.release();
    eng::GameObject* o = tool.gameObject();
    finger_.waitUntil([o] { return !eng::tween::isTweening(o); }, 1);
    finger_.wait(2.0f / 60.0f);
}

}  // namespace glowcare::autoplay
