#include "game/sorting/drag_obj.h"

#include <algorithm>
#include <random>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/pointer_event.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/shell/haptic_manager.h"
#include "game/shell/sound_effects.h"

namespace glowcare {
namespace {

constexpr float kPickScale = 1.1f;
constexpr float kPickSeconds = 0.25f;
constexpr float kReleaseSeconds = 0.5f;
constexpr float kDropDepth = 1;
constexpr float kDropScale = 0.35f;

/// One seeded stream for every object, so a level scatters the same way on every run.
std::minstd_rand& disperseRandom() {
    static std::minstd_rand random{20261226};
    return random;
}

float uniform(float a, float b) {
    return std::uniform_real_distribution<float>(std::min(a, b),
                                                 std::nextafter(std::max(a, b), 1e30f))(disperseRandom());
}

}  // namespace

void DragObj::fields(eng::Fields<DragObj> f) {
    f.add("spawnBehavior", &DragObj::spawnBehavior);
    f.add("endPos", &DragObj::endPos);
    f.add("distTolerance", &DragObj::distTolerance);
    f.add("endlayer", &DragObj::endlayer);
    f.add("picklayer", &DragObj::picklayer);
    f.add("droplayer", &DragObj::droplayer);
    f.add("minBounds", &DragObj::minBounds);
    f.add("maxBounds", &DragObj::maxBounds);
    f.add("IsPlaced", &DragObj::IsPlaced);
    f.add("minDisperse", &DragObj::minDisperse);
    f.add("maxDisperse", &DragObj::maxDisperse);
    f.add("canDrag", &DragObj::canDrag);
    f.add("dropObj", &DragObj::dropObj);
    f.add("screenPoint", &DragObj::screenPoint);
    f.add("offset", &DragObj::offset);
    f.add("_cam", &DragObj::_cam);
    f.add("rb", &DragObj::rb);
    f.add("collider", &DragObj::collider);
    f.method("GetFinalPos", &DragObj::GetFinalPos);
    f.method("GetFinalLayer", &DragObj::GetFinalLayer);
}

void DragObj::GetFinalPos() { endPos = transform()->position(); }

void DragObj::GetFinalLayer() {
    if (auto* sprite = GetComponent<eng::SpriteRenderer>()) endlayer = sprite->sortingOrder;
}

void DragObj::OnEnable() {
    rb = GetComponent<eng::Rigidbody2D>();
    if (IsPlaced) return;  // a placed object stays where it is, locked
    switch (spawnBehavior) {
        case SpawnBehavior::Static:
            if (rb) rb->bodyType = eng::RigidbodyType2D::Static;
            canDrag = true;
            break;
        case SpawnBehavior::Fall:
            // canDrag is left as authored, so a falling object can be caught.
            if (rb) rb->bodyType = eng::RigidbodyType2D::Dynamic;
            break;
        case SpawnBehavior::Disperse:
            if (rb) rb->bodyType = eng::RigidbodyType2D::Static;
            canDrag = false;
            StartRoutine(disperseAfterWait());
            break;
    }
}

void DragObj::Start() {
    _cam = eng::Camera::main();
    if (!_cam) eng::Log::error("DragObj on '" + gameObject()->path() + "': no camera; it cannot follow the finger");
}

eng::Routine DragObj::disperseAfterWait() {
    co_await eng::seconds(kDisperseWait);
    disperse();
}

void DragObj::disperse() {
    eng::Transform* t = transform();
    const eng::Vec3 to{uniform(minDisperse.x, maxDisperse.x), uniform(minDisperse.y, maxDisperse.y), t->position().z};
    const float angle = uniform(0, 360);
    eng::tween::move(t, to, kDisperseSeconds).ease(eng::Ease::OutQuad);
    // The angle runs numerically from where it is, so a draw of 350 turns the object almost a full
    // circle instead of 10 degrees back.
    eng::tween::to([t] { return t->localEulerZ(); }, [t](float z) { t->setLocalEulerZ(z); }, angle, kDisperseSeconds)
        .ease(eng::Ease::OutQuad)
        .target(this)
        .onComplete([this] { canDrag = true; });
}

void DragObj::OnCollisionEnter2D(eng::Collider2D& other) {
    if (!other.CompareTag(kBoundaryTag) || !rb || IsPlaced) return;
    // A bounce starts the wait again, so the object settles 2 s after its last contact.
    if (restRoutine_) StopRoutine(restRoutine_);
    restRoutine_ = StartRoutine(restAfterLanding());
}

eng::Routine DragObj::restAfterLanding() {
    co_await eng::seconds(kLandingRest);
    restRoutine_ = {};
    if (rb) rb->bodyType = eng::RigidbodyType2D::Static;
    if (!IsPlaced) canDrag = true;
}

eng::Vec3 DragObj::pointerWorld(const eng::PointerEventData& e) const {
    return _cam->ScreenToWorldPoint({e.screenPosition, screenPoint.z});
}

void DragObj::setLayer(int order) {
    if (auto* sprite = GetComponent<eng::SpriteRenderer>()) sprite->sortingOrder = order;
}

void DragObj::OnPointerDown(const eng::PointerEventData& e) {
    if (!canDrag || !_cam) return;
    held_ = true;
    eng::Transform* t = transform();
    const eng::Vec3 at = t->position();
    screenPoint = {_cam->WorldToScreenPoint(at), at.z};
    offset = at - pointerWorld(e);
    eng::tween::kill(gameObject());
    eng::tween::scale(t, kPickScale, kPickSeconds);
    eng::tween::rotate(t, 0, kPickSeconds);
    setLayer(picklayer);
    playOneShot(ClipType::itemPick);
    playSoftHaptic();
}

void DragObj::OnPointerDrag(const eng::PointerEventData& e) {
    if (!held_ || !canDrag || !_cam) return;
    const eng::Vec3 p = pointerWorld(e);
    transform()->setPosition({std::clamp(p.x + offset.x, minBounds.x, maxBounds.x),
                              std::clamp(p.y + offset.y, minBounds.y, maxBounds.y), p.z + offset.z});
    // A falling object held by the finger must not gather speed and shoot off when let go.
    if (rb && rb->bodyType == eng::RigidbodyType2D::Dynamic) rb->setVelocity({0, 0});
}

void DragObj::OnPointerUp(const eng::PointerEventData&) {
    if (!held_ || !canDrag) return;
    held_ = false;
    // One scale tween at a time; the pick-up's straightening goes on if it had not finished.
    eng::tween::kill(gameObject());
    eng::tween::scale(transform(), 1, kReleaseSeconds);
    eng::tween::rotate(transform(), 0, kPickSeconds);
    if (eng::Vec3::distance(transform()->position(), endPos) >= distTolerance) {
        setLayer(droplayer);
        return;
    }
    place();
}

void DragObj::place() {
    collider = GetComponent<eng::Collider2D>();
    if (collider) collider->setEnabled(false);
    // Out of the simulation, a placed object neither falls from its place nor takes touches again
    // when a panel turns every collider back on.
    if (rb) {
        rb->bodyType = eng::RigidbodyType2D::Static;
        rb->simulated = false;
    }
    eng::Transform* t = transform();
    t->setPosition(endPos);
    t->setLocalEulerZ(0);  // it snaps into its place upright
    canDrag = false;
    IsPlaced = true;
    setLayer(endlayer);
    OnPlacedCorrectly.raise(this);
    if (dropObj) {
        eng::tween::kill(gameObject());
        eng::tween::move(t, eng::tween::Coordinate::Y, endPos.y - kDropDepth, kReleaseSeconds);
        eng::tween::scale(t, kDropScale, kReleaseSeconds);
    }
    playOneShot(ClipType::Sparkle);
    playSoftHaptic();
}

}  // namespace glowcare
