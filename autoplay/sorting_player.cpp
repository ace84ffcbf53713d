#include "autoplay/sorting_player.h"

#include <algorithm>
#include <vector>

#include "autoplay/outcome_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tween.h"
#include "game/level/ui_manager.h"
#include "game/sorting/drag_obj.h"
#include "game/sorting/sorting_level_handler.h"

namespace glowcare::autoplay {
namespace {

constexpr float kIdleSeconds = 0.1f;
constexpr float kSpareSeconds = 10;        // the win screen comes 3 s after the last placement
constexpr float kWinSettleSeconds = 4.5f;  // the win screen itself is up, after its before and after
constexpr float kStill = 0.05f;            // units a second: a body this slow counts as lying still
constexpr int kGrid = 5;                   // points tried across an object for an uncovered grip

bool touchable(const eng::Collider2D* c) { return c && c->enabled() && c->inSimulation() && !c->isTrigger; }

}  // namespace

LevelResult SortingPlayer::play() {
    finger_.waitUntil(
        [this] {
            hud_ = UIManager::Instance();
            handler_ = eng::FindObjectOfType<SortingLevelHandler>();
            return hud_ && handler_;
        },
        2);
    if (!hud_ || !handler_) return {};
    if (snapshot_) snapshot_("start");
    return playUntilOutcome(finger_, *hud_, snapshot_, {kSpareSeconds, kWinSettleSeconds}, [this] {
        if (DragObj* obj = nextObject())
            carry(*obj);
        else
            finger_.wait(kIdleSeconds);
    });
}

DragObj* SortingPlayer::nextObject() const {
    for (DragObj* obj : handler_->draggableObjects) {
        if (!obj || obj->IsPlaced || !obj->canDrag || eng::tween::isTweening(obj->gameObject(), true)) continue;
        if (obj->rb && obj->rb->bodyType == eng::RigidbodyType2D::Dynamic && obj->rb->velocity().length() > kStill)
            continue;  // still falling or rolling: a hand waits for it to settle
        if (!touchable(obj->GetComponent<eng::Collider2D>())) continue;
        return obj;
    }
    return nullptr;
}

eng::Vec3 SortingPlayer::grabPoint(const DragObj& obj) const {
    const auto* mine = obj.GetComponent<eng::Collider2D>();
    const eng::Rect box = mine->bounds();
    std::vector<eng::Collider2D*> others;
    for (eng::Collider2D* c : eng::world().FindObjectsOfType<eng::Collider2D>())
        if (c != mine && touchable(c) && c->gameObject()->GetComponent<DragObj>()) others.push_back(c);
    // From the middle outwards, so the grip is as central as the clutter allows.
    std::vector<eng::Vec2> points;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j)
            points.push_back({box.x + box.w * (0.1f + 0.2f * static_cast<float>(i)),
                              box.y + box.h * (0.1f + 0.2f * static_cast<float>(j))});
    const eng::Vec2 centre = box.center();
    std::sort(points.begin(), points.end(), [centre](eng::Vec2 a, eng::Vec2 b) {
        return eng::Vec2::distance(a, centre) < eng::Vec2::distance(b, centre);
    });
    for (eng::Vec2 p : points) {
        if (!mine->OverlapPoint(p)) continue;  // a turned object's box does not fill its bounds
        bool covered = false;
        for (eng::Collider2D* c : others) covered = covered || c->OverlapPoint(p);
        if (!covered) return {p, 0};
    }
    return {box.center(), 0};
}

void SortingPlayer::carry(DragObj& obj) {
    finger_.press(grabPoint(obj));
    const eng::Vec3 offset = obj.transform()->position() - finger_.position();
    finger_.dragTo(obj.endPos - offset);
    int placed = 0;
    for (DragObj* o : handler_->draggableObjects) placed += o && o->IsPlaced ? 1 : 0;
    if (!midShot_ && snapshot_ && placed * 2 >= static_cast<int>(handler_->draggableObjects.size())) {
        midShot_ = true;
        snapshot_("mid");
    }
    finger_.release();
    eng::GameObject* o = obj.gameObject();
    finger_.waitUntil([o] { return !eng::tween::isTweening(o, true); }, 0.6f);
    finger_.wait(2.0f / 60.0f);
}

}  // namespace glowcare::autoplay
