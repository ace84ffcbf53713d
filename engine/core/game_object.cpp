/*
 * Builds game objects around a transform and hands activation, enabling and routine calls on to
 * the world. The constructor makes the transform itself, so it comes first in components_, which
 * owns it, while transform_ only points at it. A component gets Awake at most once through
 * addComponent or setEnabled, with awoken_ as the shared record, and is passed to enableComponent
 * only after that. Accessors such as name() need an attached object, whereas the routine calls
 * test for one.
 */
#include "engine/core/game_object.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace eng {

GameObject::GameObject(World* world, std::string name) : world_(world), name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::parentObject() const {
    return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

std::string GameObject::path() const {
    std::string p = name_;
    // Walks upward and prepends each ancestor: for Leaf under Child under Root, p goes "Leaf",
    // "Child/Leaf", "Root/Child/Leaf".
    for (const GameObject* o = parentObject(); o; o = o->parentObject()) p = o->name_ + "/" + p;
    return p;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->refreshActive(*this);
}

Component* GameObject::addComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    ++world_->hierarchyVersion_;
    if (activeInHierarchy_) {
        // Set before the call, so a setEnabled made inside Awake does not run Awake a second time.
        c->awoken_ = true;
        c->Awake();
        // Awake may have disabled the component, deactivated the object or marked the component
        // for destruction, so the state is read again.
        if (c->enabled_ && activeInHierarchy_ && !c->destroyPending_) world_->enableComponent(*c);
    }
    return c;
}

GameObject* Scene::findRoot(const std::string& name) const {
    for (auto& r : roots_)
        if (r->name() == name && !r->destroyPending()) return r.get();
    return nullptr;
}

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& t) const { return gameObject_->CompareTag(t); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // With no active object only the flag is stored; the world is not told here.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyPending_) return;
    World* w = gameObject_->world();
    if (enabled) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        if (enabled_ && gameObject_->activeInHierarchy()) w->enableComponent(*this);
    } else {
        w->disableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyPending_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !enabled_) {
        Log::warning(cat("routine not started: ", gameObject_ ? gameObject_->path() : "?", " is inactive"));
        return 0;
    }
    return gameObject_->world()->routines().start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (gameObject_) gameObject_->world()->routines().stop(id);
}

void Component::StopAllRoutines() {
    if (gameObject_) gameObject_->world()->routines().stopAll(this);
}

}  // namespace eng
