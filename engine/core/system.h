#pragma once
// Engine services that hook into the frame (input, tweens, physics, rendering, scene loading) or
// simply live as long as the world (preferences, resources, the type registry).
namespace eng {

class World;
class GameObject;
class Component;

class System {
public:
    virtual ~System() = default;
    /// Before Start and Update: pointer dispatch and the like.
    virtual void beginFrame(World&) {}
    /// After Update and routines: tweens, animators, particles.
    virtual void afterUpdate(World&) {}
    /// Zero or more times a frame, at the fixed physics step.
    virtual void fixedStep(World&, float) {}
    /// After LateUpdate and end-of-frame destroys: scene switches.
    virtual void endFrame(World&) {}
    virtual void render(World&) {}
    /// An object is about to be destroyed (called for every object of the destroyed subtree).
    virtual void objectDestroyed(World&, GameObject&) {}
    /// A component is about to be destroyed on its own (its object stays).
    virtual void componentDestroyed(World&, Component&) {}
    /// The application lost or regained focus, or was paused or resumed.
    virtual void applicationFocus(World&, bool) {}
    virtual void applicationPause(World&, bool) {}
    virtual void shutdown(World&) {}
};

}  // namespace eng
