#pragma once
// Base of the scene singletons (GameplayManager, UIManager, MainMenuHandler). The first instance to
// wake takes the slot; a lookup while the slot is empty (or its object is on its way out with its
// scene) finds the first live instance in the loaded scenes.
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace glowcare {

template <class T>
class SingletonX : public eng::Component {
public:
    static T* Instance() {
        if (m_Instance && m_Instance->gameObject()->destroyPending()) m_Instance = nullptr;
        if (!m_Instance && eng::World::currentOrNull()) {
            m_Instance = eng::FindObjectOfType<T>();
            registered_ = m_Instance;  // so the found instance empties the slot when it goes
        }
        return m_Instance;
    }

    /// Subclasses that wake with work of their own call this first.
    void Awake() override {
        if (m_Instance) return;
        m_Instance = static_cast<T*>(this);
        registered_ = this;
    }
    void OnDestroy() override { release(); }
    ~SingletonX() override { release(); }

protected:
    static inline T* m_Instance = nullptr;

private:
    // Compared as the base, so a slot is cleared without touching the half-destroyed subclass.
    void release() {
        if (registered_ != this) return;
        registered_ = nullptr;
        m_Instance = nullptr;
    }
    static inline const SingletonX* registered_ = nullptr;
};

}  // namespace glowcare
