#pragma once
// Component base and its lifecycle contract.
//
// The engine calls, in this order:
//   Awake      once, when the object is first active in the hierarchy (for scene and template
//              objects: after the whole scene or instance exists, so references are resolved)
//   OnEnable   each time the component becomes enabled and its object active in the hierarchy
//   Start      once, before the component's first Update
//   Update, LateUpdate   every frame while enabled and active
//   OnDisable  each time it stops being enabled-and-active; its routines stop
//   OnDestroy  once, at the end of the frame in which Destroy was called (only if it awoke)
// Pointer handlers arrive when a press begins on the object's collider, every frame it lasts, and
// when it ends. Physics handlers arrive after each physics step.
#include <cstdint>
#include <string>

#include "engine/core/routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider2D;
class World;
struct PointerEventData;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerDrag(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}

    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(Collider2D&) {}
    virtual void OnCollisionExit2D(Collider2D&) {}

    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    /// Runs `routine` up to its first wait; it then lives until it ends or this object is disabled.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    int routineCount() const { return routineCount_; }

    template <class T>
    T* GetComponent() const;

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyPending_ = false;
    int routineCount_ = 0;
    std::int32_t firstRoutine_ = -1;  // slot of the newest routine it owns
    std::int32_t updateSlot_ = -1;
    std::int32_t startSlot_ = -1;  // where it was last queued for Start
};

}  // namespace eng
