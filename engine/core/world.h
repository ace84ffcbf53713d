#pragma once
// The running engine: scenes and their objects, the clock, routines and the frame order.
//
// Frame order (step): clock, systems' beginFrame (input), Start of new components, Update,
// routines, systems' afterUpdate (tweens), fixed physics steps, LateUpdate, end-of-frame destroys,
// systems' endFrame (scene switches). Rendering is a separate call.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/system.h"
#include "engine/core/time.h"

namespace eng {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world game code runs in (the most recently created one still alive).
    static World& current();
    static World* currentOrNull();

    // --- objects
    /// Creates an object under `parent`, or as a root of the active scene.
    GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
    /// Creates a root in a scene that is not live: its components wait for activate().
    GameObject* CreateDetached(const std::string& name, Scene& staging);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        forEachObject([&](GameObject& o) {
            if (found || (!includeInactive && !o.activeInHierarchy()) || o.destroyPending()) return;
            found = o.GetComponent<T>();
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        forEachObject([&](GameObject& o) {
            if ((!includeInactive && !o.activeInHierarchy()) || o.destroyPending()) return;
            o.GetComponents<T>(out);
        });
        return out;
    }
    /// Finds an active object by "Root/Child" path in the loaded scenes.
    GameObject* Find(const std::string& path, bool includeInactive = false) const;
    /// Depth-first over every object of the persistent and the active scene.
    void forEachObject(const std::function<void(GameObject&)>& fn) const;

    // --- scenes
    Scene& activeScene() { return *activeScene_; }
    const Scene& activeScene() const { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    /// Replaces the active scene by a staged one: destroys the old scene's objects now (surviving
    /// objects stay) and activates the new roots.
    void switchScene(std::unique_ptr<Scene> staged);
    /// Moves a root built in a staging scene under `parent` (or to the active scene's roots), keeping
    /// its local values, and activates it.
    void attach(GameObject* stagedRoot, Transform* parent);
    /// Re-evaluates an object's active state (after its scene became live).
    void activate(GameObject* object);

    // --- frame
    void step(float unscaledDt);
    void render();
    void setApplicationFocus(bool focused);
    void setApplicationPause(bool paused);
    Clock& clock() { return clock_; }
    RoutineScheduler& routines() { return routines_; }

    // --- systems
    template <class T, class... A>
    T& addSystem(A&&... args) {
        auto sys = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *sys;
        systemsByType_[typeid(T)] = sys.get();
        systems_.push_back(std::move(sys));
        return ref;
    }
    template <class T>
    T* system() const {
        auto it = systemsByType_.find(typeid(T));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T>
    T& require() const;
    const std::vector<std::unique_ptr<System>>& systems() const { return systems_; }

    std::size_t updateListSize() const { return updateList_.size(); }
    /// Grows whenever an object changes parent or gains or loses a component: what a component
    /// derived from the objects above it (a button's canvas groups) is stale when this moved on.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    void onActivated(GameObject& object);
    void onDeactivated(GameObject& object);
    void refreshActive(GameObject& object);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void markDestroy(GameObject& object);
    void processDestroys();
    /// Destroys disjoint subtrees: every OnDestroy first, then they leave their lists and are freed.
    void destroyNow(const std::vector<GameObject*>& roots);
    void runDestroy(GameObject& object);
    void notifyDestroyed(GameObject& object);
    /// Destroys every root of `scene`, last first, including roots their OnDestroy makes.
    void destroyRoots(Scene& scene);
    void runStarts();
    void compactUpdateList();
    bool isLive(const Scene* scene) const;
    std::vector<std::unique_ptr<GameObject>>& siblingsOf(GameObject& object);
    /// Points the object and everything below it at `scene`.
    static void setSceneOfTree(GameObject& object, Scene* scene);
    /// Moves a root object, with its subtree, to the end of another scene's roots; false if it is
    /// not among its own scene's roots.
    bool moveRoot(GameObject& root, Scene& to);

    Clock clock_;
    RoutineScheduler routines_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::vector<Component*> updateList_;
    bool updateListHoles_ = false;
    std::vector<Component*> startQueue_;
    std::vector<Component*> startBatch_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<GameObject*> destroyBatch_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, System*> systemsByType_;
    float physicsAccumulator_ = 0;
    std::uint64_t hierarchyVersion_ = 0;
    World* previous_ = nullptr;
    bool shuttingDown_ = false;
};

template <class T>
T& World::require() const {
    T* s = system<T>();
    if (!s) throw std::logic_error(std::string("engine system missing: ") + typeid(T).name());
    return *s;
}

/// Shorthands for game code.
inline World& world() { return World::current(); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::current().FindObjectOfType<T>(includeInactive);
}
inline void Destroy(GameObject* o) {
    if (o) World::current().Destroy(o);
}
inline void Destroy(Component* c) {
    if (c) World::current().Destroy(c);
}
void SetActive(GameObject* o, bool active);

}  // namespace eng
