#pragma once
// A loose object of a Sorting level: it enters the level by its spawnBehavior (scattered, falling,
// or lying still), follows the finger once it may be dragged, and snaps onto its one place (endPos)
// when let go close enough to it; there it locks for good and raises OnPlacedCorrectly once.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/data/fields.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/ui/named_enum_codec.h"

namespace eng {
class SpriteRenderer;
}

namespace glowcare {

class DragObj : public eng::Component {
public:
    enum class SpawnBehavior : std::int32_t { Disperse = 0, Fall = 1, Static = 2 };

    static constexpr float kDisperseWait = 0.75f;
    static constexpr float kDisperseSeconds = 0.75f;
    static constexpr float kLandingRest = 2;
    static constexpr const char* kBoundaryTag = "Boundry";

    SpawnBehavior spawnBehavior = SpawnBehavior::Disperse;
    eng::Vec3 endPos{};
    float distTolerance = 0.25f;
    int endlayer = 0;
    int picklayer = 5;
    int droplayer = 4;
    eng::Vec2 minBounds{-4, -6};
    eng::Vec2 maxBounds{4, 6};
    eng::Event<DragObj*> OnPlacedCorrectly;
    bool IsPlaced = false;  // from the moment of placement on; nothing clears it
    eng::Vec2 minDisperse{-3, -4};
    eng::Vec2 maxDisperse{3, 4};
    bool canDrag = true;
    bool dropObj = false;
    eng::Vec3 screenPoint{};
    eng::Vec3 offset{};
    eng::Camera* _cam = nullptr;
    eng::Rigidbody2D* rb = nullptr;
    eng::Collider2D* collider = nullptr;

    /// Authoring: the object's current world position becomes its place.
    void GetFinalPos();
    /// Authoring: the object's current draw order becomes its order once placed.
    void GetFinalLayer();

    void OnEnable() override;
    void Start() override;
    void OnPointerDown(const eng::PointerEventData& e) override;
    void OnPointerDrag(const eng::PointerEventData& e) override;
    void OnPointerUp(const eng::PointerEventData& e) override;
    void OnCollisionEnter2D(eng::Collider2D& other) override;

    static void fields(eng::Fields<DragObj> f);

private:
    eng::Routine disperseAfterWait();
    eng::Routine restAfterLanding();
    void disperse();
    void place();
    void setLayer(int order);
    eng::Vec3 pointerWorld(const eng::PointerEventData& e) const;

    eng::RoutineId restRoutine_{};
    bool held_ = false;  // a press was taken, so its drag frames and release are ours
};

}  // namespace glowcare

namespace eng::ui {
template <>
struct EnumNames<glowcare::DragObj::SpawnBehavior> {
    static constexpr std::array<const char*, 3> names{"Disperse", "Fall", "Static"};
};
}  // namespace eng::ui

namespace eng {
template <>
struct FieldCodec<glowcare::DragObj::SpawnBehavior> : ui::NamedEnumCodec<glowcare::DragObj::SpawnBehavior> {};
}  // namespace eng
