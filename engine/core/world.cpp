/*
 * Runs the frame as a fixed sequence and drives component lifecycles through it. refreshActive
 * compares the state an object should have with its stored one; a change walks the subtree,
 * calling Awake and OnEnable and queueing Start, or calling OnDisable. Callbacks may create,
 * disable or destroy things while a list is being walked, so loops go by index, update slots are
 * nulled instead of erased, and Destroy only marks and queues. processDestroys does the real
 * teardown near the end of step, and compactUpdateList closes the gaps after that.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"

namespace eng {
namespace {
World* currentWorld = nullptr;
constexpr int kMaxPhysicsStepsPerFrame = 8;
}  // namespace

World::World()
    : activeScene_(std::make_unique<Scene>("Untitled", -1)),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    // Worlds nest like a stack: each remembers the one it replaced, and the destructor puts that
    // one back. They therefore have to be destroyed in reverse order of creation.
    previous_ = currentWorld;
    currentWorld = this;
    Time::bind(&clock_);
    updateList_.reserve(1024);
    startQueue_.reserve(256);
    startBatch_.reserve(256);
}

World::~World() {
    shuttingDown_ = true;
    // Systems are shut down first but stay allocated while the objects go, because runDestroy
    // still reports each destroyed object to them. The world also stays bound until the end, so
    // OnDestroy can still use the clock.
    for (auto& s : systems_) s->shutdown(*this);
    destroyRoots(*activeScene_);
    destroyRoots(*persistentScene_);
    routines_.clear();
    systems_.clear();
    currentWorld = previous_;
    Time::bind(previous_ ? &previous_->clock_ : nullptr);
}

World& World::current() {
    if (!currentWorld) throw std::logic_error("no engine world exists");
    return *currentWorld;
}
World* World::currentOrNull() { return currentWorld; }

bool World::isLive(const Scene* scene) const { return scene == activeScene_.get() || scene == persistentScene_.get(); }

std::vector<std::unique_ptr<GameObject>>& World::siblingsOf(GameObject& object) {
    if (auto* p = object.parentObject()) return p->children_;
    return object.scene_->roots_;
}

void World::setSceneOfTree(GameObject& object, Scene* scene) {
    object.scene_ = scene;
    for (auto& child : object.children_) setSceneOfTree(*child, scene);
}

// Changes only ownership and scene pointers. Active state is left as it was, so the caller follows
// up with refreshActive.
bool World::moveRoot(GameObject& root, Scene& to) {
    auto& from = root.scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == &root; });
    if (it == from.end()) return false;
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    setSceneOfTree(root, &to);
    to.roots_.push_back(std::move(owned));
    return true;
}

GameObject* World::CreateObject(const std::string& name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(this, name));
    GameObject* o = owned.get();
    if (parent) {
        GameObject* p = parent->gameObject();
        o->scene_ = p->scene_;
        o->transform_->parent_ = parent;
        p->children_.push_back(std::move(owned));
        parent->children_.push_back(o->transform_);
    } else {
        o->scene_ = activeScene_.get();
        activeScene_->roots_.push_back(std::move(owned));
    }
    // Needs scene and parent already set, as both decide the active state. Under an inactive
    // parent the object stays dormant.
    refreshActive(*o);
    return o;
}

GameObject* World::CreateDetached(const std::string& name, Scene& staging) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(this, name));
    GameObject* o = owned.get();
    o->scene_ = &staging;
    staging.roots_.push_back(std::move(owned));
    return o;
}

void World::attach(GameObject* root, Transform* parent) {
    if (!root) return;
    if (parent) {
        root->transform()->SetParent(parent, false);
        return;
    }
    if (moveRoot(*root, *activeScene_)) refreshActive(*root);
}

void World::activate(GameObject* object) {
    if (object) refreshActive(*object);
}

void World::refreshActive(GameObject& o) {
    GameObject* parent = o.parentObject();
    // All conditions must hold: switched on itself, not being destroyed, in the active or
    // persistent scene, and below an active parent. Objects in a staging scene fail the scene test
    // and so stay asleep.
    bool should = o.activeSelf_ && !o.destroyPending_ && isLive(o.scene_) && (!parent || parent->activeInHierarchy_);
    if (should && !o.activeInHierarchy_)
        onActivated(o);
    else if (!should && o.activeInHierarchy_)
        onDeactivated(o);
    else if (should) {
        // Already active: children whose own state changed are handled through their own calls.
    }
}

void World::onActivated(GameObject& o) {
    // Set before any callback, so a refreshActive call from inside Awake does not start a second
    // walk. It also doubles as the signal to stop: the checks below leave as soon as a callback
    // has deactivated the object.
    o.activeInHierarchy_ = true;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (c->destroyPending_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
            if (!o.activeInHierarchy_) return;  // Awake deactivated its own object
        }
        // Awake runs even for a disabled component; only OnEnable waits for enabled_. The live_
        // test covers an Awake that already enabled its own component.
        if (c->enabled_ && !c->live_) enableComponent(*c);
        if (!o.activeInHierarchy_) return;
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) {
        GameObject& child = *o.children_[i];
        if (child.activeSelf_ && !child.activeInHierarchy_ && !child.destroyPending_) onActivated(child);
        if (!o.activeInHierarchy_) return;
    }
}

void World::onDeactivated(GameObject& o) {
    o.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < o.components_.size(); ++i)
        if (o.components_[i]->live_) disableComponent(*o.components_[i]);
    for (std::size_t i = 0; i < o.children_.size(); ++i)
        if (o.children_[i]->activeInHierarchy_) onDeactivated(*o.children_[i]);
}

void World::enableComponent(Component& c) {
    if (c.live_) return;
    c.live_ = true;
    if (c.updateSlot_ < 0 && dynamic_cast<Transform*>(&c) == nullptr) {
        c.updateSlot_ = static_cast<std::int32_t>(updateList_.size());
        updateList_.push_back(&c);
    }
    // A component that has not started is queued each time it goes live. startSlot_ remembers the
    // place so that disableComponent can clear it without a search.
    if (!c.started_) {
        c.startSlot_ = static_cast<std::int32_t>(startQueue_.size());
        startQueue_.push_back(&c);
    }
    c.OnEnable();
}

void World::disableComponent(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    if (c.updateSlot_ >= 0) {
        // step may be walking this list, so the slot is emptied in place; erasing would shift the
        // components behind it and make their stored slots wrong.
        updateList_[static_cast<std::size_t>(c.updateSlot_)] = nullptr;
        c.updateSlot_ = -1;
        updateListHoles_ = true;
    }
    // Even a started component may still be queued (enabled again inside the start batch that
    // started it); it must not stay there in case it is destroyed before the next batch.
    if (const auto slot = static_cast<std::size_t>(c.startSlot_);
        c.startSlot_ >= 0 && slot < startQueue_.size() && startQueue_[slot] == &c)
        startQueue_[slot] = nullptr;
    routines_.stopAll(&c);
    c.OnDisable();
}

void World::compactUpdateList() {
    if (!updateListHoles_) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < updateList_.size(); ++r) {
        Component* c = updateList_[r];
        if (!c) continue;
        // Slots must follow the move, since disableComponent indexes by them: A, null, C becomes
        // A, C, and C goes from slot 2 to 1.
        c->updateSlot_ = static_cast<std::int32_t>(w);
        updateList_[w++] = c;
    }
    updateList_.resize(w);
    updateListHoles_ = false;
}

void World::runStarts() {
    if (startQueue_.empty()) return;
    // Swapping gives Start a fixed batch to run through: components enabled by a Start land in the
    // emptied startQueue_ and wait for the next frame. Both vectors keep their capacity.
    startBatch_.swap(startQueue_);
    for (std::size_t i = 0; i < startBatch_.size(); ++i) {
        Component* c = startBatch_[i];
        if (!c || c->started_ || !c->live_) continue;
        c->started_ = true;
        c->Start();
    }
    startBatch_.clear();
}

void World::step(float unscaledDt) {
    Time::bind(&clock_);
    clock_.advance(unscaledDt);
    for (auto& s : systems_) s->beginFrame(*this);

    runStarts();
    // Taken once, so components enabled during Update are not reached in this pass. One that is
    // disabled and enabled again gets a new slot past the count and is not updated twice. The list
    // cannot shrink meanwhile, as compaction waits until the end of step.
    const std::size_t count = updateList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updateList_[i];
        if (c && c->started_) c->Update();
    }
    routines_.tick(clock_.time, clock_.realtime, clock_.frameCount);
    for (auto& s : systems_) s->afterUpdate(*this);

    physicsAccumulator_ += clock_.deltaTime;
    int steps = 0;
    while (physicsAccumulator_ >= clock_.fixedDeltaTime && clock_.fixedDeltaTime > 0) {
        physicsAccumulator_ -= clock_.fixedDeltaTime;
        // Time beyond the cap is still subtracted, so a long frame leaves no backlog. At a step of
        // 0.02, an accumulated 0.51 s holds 25 steps: 8 run, 17 are dropped and about 0.01 s
        // carries over.
        if (steps++ < kMaxPhysicsStepsPerFrame)
            for (auto& s : systems_) s->fixedStep(*this, clock_.fixedDeltaTime);
    }

    const std::size_t lateCount = updateList_.size();
    for (std::size_t i = 0; i < lateCount; ++i) {
        Component* c = updateList_[i];
        if (c && c->started_) c->LateUpdate();
    }
    // Runs before endFrame so that systems there no longer meet objects destroyed during the
    // frame; the second pass takes what endFrame itself queued.
    processDestroys();
    for (auto& s : systems_) s->endFrame(*this);
    processDestroys();
    compactUpdateList();
}

void World::render() {
    for (auto& s : systems_) s->render(*this);
}

void World::setApplicationFocus(bool focused) {
    for (auto& s : systems_) s->applicationFocus(*this, focused);
    forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (std::size_t i = 0; i < o.components_.size(); ++i)
            if (o.components_[i]->live_) o.components_[i]->OnApplicationFocus(focused);
    });
}

void World::setApplicationPause(bool paused) {
    for (auto& s : systems_) s->applicationPause(*this, paused);
    forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (std::size_t i = 0; i < o.components_.size(); ++i)
            if (o.components_[i]->live_) o.components_[i]->OnApplicationPause(paused);
    });
}

// The whole subtree is marked at once, so lookups skip it from now on, while its memory stays
// valid until processDestroys. Destroying an object twice, or a child after its parent, does
// nothing more.
void World::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    markDestroy(*object);
    destroyQueue_.push_back(object);
}

void World::markDestroy(GameObject& o) {
    o.destroyPending_ = true;
    for (auto& child : o.children_) markDestroy(*child);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::error("a transform cannot be destroyed; destroy its object instead");
        return;
    }
    component->destroyPending_ = true;
    // Raised at the request, before the component is removed, so values derived from the hierarchy
    // are recomputed without waiting for the end of the frame.
    ++hierarchyVersion_;
    componentDestroyQueue_.push_back(component);
}

void World::notifyDestroyed(GameObject& o) {
    for (auto& child : o.children_) notifyDestroyed(*child);
    for (auto& s : systems_) s->objectDestroyed(*this, o);
}

// Calls OnDisable across the active part of the subtree, then OnDestroy, then tells the systems.
// Nothing is freed here, so these callbacks can still reach the other objects in the subtree.
void World::runDestroy(GameObject& o) {
    o.destroyPending_ = true;
    if (o.activeInHierarchy_) onDeactivated(o);
    // OnDestroy runs children first, then this object's components in order.
    std::function<void(GameObject&)> callDestroy = [&](GameObject& g) {
        for (std::size_t i = 0; i < g.children_.size(); ++i) callDestroy(*g.children_[i]);
        for (std::size_t i = 0; i < g.components_.size(); ++i) {
            Component* c = g.components_[i].get();
            routines_.stopAll(c);
            // A component that never woke gets no OnDestroy. Clearing the flag first keeps a
            // repeated walk from calling it again.
            if (c->awoken_) {
                c->awoken_ = false;
                c->OnDestroy();
            }
        }
    };
    callDestroy(o);
    notifyDestroyed(o);
    o.buried_ = true;
}

namespace {
template <class T>
void sortUnique(std::vector<T>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

}  // namespace

void World::destroyNow(const std::vector<GameObject*>& roots) {
    for (GameObject* o : roots) runDestroy(*o);
    // Only the top of a destroyed subtree carries buried_, so membership is found by walking up.
    // Queue entries found this way are set to null, which processDestroys skips.
    auto isBuried = [](const GameObject* g) {
        for (; g; g = g->parentObject())
            if (g->buried_) return true;
        return false;
    };
    // Anything queued inside these subtrees (by an OnDestroy, say) goes with them.
    for (auto& g : destroyQueue_)
        if (g && isBuried(g)) g = nullptr;
    for (auto& c : componentDestroyQueue_)
        if (c && isBuried(c->gameObject_)) c = nullptr;
    // Each list they sit in is swept once, however many of them it holds; nothing is freed before.
    std::vector<Transform*> parents;
    std::vector<std::vector<std::unique_ptr<GameObject>>*> owners;
    for (GameObject* o : roots) {
        if (Transform* p = o->transform_->parent_) parents.push_back(p);
        owners.push_back(&siblingsOf(*o));
    }
    sortUnique(parents);
    sortUnique(owners);
    // The raw pointer lists must be swept before the owning ones: this test reads each transform,
    // and the sweep of the owners below frees them.
    for (Transform* p : parents)
        std::erase_if(p->children_, [](const Transform* t) { return t->gameObject()->buried_; });
    for (auto* owner : owners) std::erase_if(*owner, [](const std::unique_ptr<GameObject>& g) { return g->buried_; });
}

void World::destroyRoots(Scene& scene) {
    // Repeats because OnDestroy may add roots to this scene; those are not in the current batch
    // and go in the next pass.
    while (!scene.roots_.empty()) {
        std::vector<GameObject*> roots;
        roots.reserve(scene.roots_.size());
        for (auto it = scene.roots_.rbegin(); it != scene.roots_.rend(); ++it) roots.push_back(it->get());
        destroyNow(roots);
    }
}

// Single components go first, then whole objects. Entries leave their queue before callbacks run,
// so a callback may queue more. Components queued while the objects are being destroyed stay
// queued until the next call.
void World::processDestroys() {
    while (!componentDestroyQueue_.empty()) {
        Component* c = componentDestroyQueue_.back();
        componentDestroyQueue_.pop_back();
        if (!c) continue;
        GameObject* o = c->gameObject_;
        if (o->destroyPending_) continue;  // goes with its object
        if (c->live_) disableComponent(*c);
        routines_.stopAll(c);
        if (c->awoken_) c->OnDestroy();
        // Systems hear about the component while it is still valid; the erase below frees it.
        for (auto& s : systems_) s->componentDestroyed(*this, *c);
        auto& list = o->components_;
        list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }), list.end());
    }
    while (!destroyQueue_.empty()) {
        // A queued object may sit inside another queued subtree: only the outermost is destroyed.
        // Destroy marks a whole subtree, so an object is nested when any object above it is marked.
        destroyBatch_.clear();
        destroyBatch_.swap(destroyQueue_);
        // destroyNow needs disjoint subtrees. If child B is destroyed and then its parent A, the
        // batch holds B and A; B is dropped because A above it is marked, and goes with A.
        std::erase_if(destroyBatch_, [](GameObject* o) {
            for (GameObject* p = o ? o->parentObject() : nullptr; p; p = p->parentObject())
                if (p->destroyPending_) return true;
            return !o;
        });
        destroyNow(destroyBatch_);
    }
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parentObject()) root = root->parentObject();
    if (root->scene_ == persistentScene_.get()) return;
    // The whole tree moves, not just the given object. If it was still in a staging scene it wakes
    // here, because the persistent scene counts as live.
    if (moveRoot(*root, *persistentScene_)) refreshActive(*root);
}

void World::switchScene(std::unique_ptr<Scene> staged) {
    // The old scene is emptied while it is still active, so objects its OnDestroy handlers create
    // as roots land there and are destroyed too. The new roots can wake only after the assignment,
    // when their scene becomes live.
    destroyRoots(*activeScene_);
    activeScene_ = std::move(staged);
    // A root that marks itself to survive leaves the list while it wakes: walk a copy.
    std::vector<GameObject*> roots;
    roots.reserve(activeScene_->roots_.size());
    for (auto& root : activeScene_->roots_) roots.push_back(root.get());
    for (GameObject* root : roots) refreshActive(*root);
}

void World::forEachObject(const std::function<void(GameObject&)>& fn) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        fn(o);
        for (std::size_t i = 0; i < o.children_.size(); ++i) walk(*o.children_[i]);
    };
    for (auto* scene : {persistentScene_.get(), activeScene_.get()})
        for (std::size_t i = 0; i < scene->roots_.size(); ++i) walk(*scene->roots_[i]);
}

// "Root/Child/Leaf" splits into root name "Root" and the rest "Child/Leaf", which Transform::Find
// resolves. A root that lacks the path, or whose match is inactive, does not end the search: later
// roots of the same name are tried, the active scene's before the persistent ones.
GameObject* World::Find(const std::string& path, bool includeInactive) const {
    std::string first = path.substr(0, path.find('/'));
    std::string rest = path.find('/') == std::string::npos ? "" : path.substr(path.find('/') + 1);
    for (auto* scene : {activeScene_.get(), persistentScene_.get()})
        for (auto& root : scene->roots_) {
            if (root->name() != first || root->destroyPending()) continue;
            Transform* t = rest.empty() ? root->transform() : root->transform()->Find(rest);
            if (t && (includeInactive || t->gameObject()->activeInHierarchy())) return t->gameObject();
        }
    return nullptr;
}

void SetActive(GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

}  // namespace eng
