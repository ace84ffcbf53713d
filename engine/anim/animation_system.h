#pragma once
// Advances animators, legacy animations and particle systems after Update, in game time.
#include <cstdint>
#include <vector>

#include "engine/core/system.h"

namespace eng {

class TypeRegistry;

/// What a clip player needs from the world while it runs.
struct AnimContext {
    const TypeRegistry* registry = nullptr;
    std::uint64_t destroyEpoch = 0;  // changes whenever objects are destroyed: bindings re-resolve
};

/// Something the animation system moves on once a frame while it is enabled.
class Animated {
public:
    virtual void animate(float dt, const AnimContext& ctx) = 0;

protected:
    ~Animated() = default;
};

class AnimationSystem : public System {
public:
    explicit AnimationSystem(const TypeRegistry* registry) : registry_(registry) {}

    /// The system of the world `object` lives in, or nullptr.
    static AnimationSystem* of(const GameObject& object);

    void add(Animated* a) { list_.push_back(a); }
    /// Safe while the list is being advanced (an event may disable another animator).
    void remove(Animated* a);
    AnimContext context() const { return {registry_, destroyEpoch_}; }
    /// Seeds for particle systems that have none of their own: varied, yet the same in every run.
    std::uint32_t nextSeed() { return seedCounter_ = seedCounter_ * 1664525u + 1013904223u; }

    void afterUpdate(World& world) override;
    void objectDestroyed(World&, GameObject&) override { ++destroyEpoch_; }

private:
    const TypeRegistry* registry_;
    std::vector<Animated*> list_;
    bool holes_ = false;
    std::uint64_t destroyEpoch_ = 1;
    std::uint32_t seedCounter_ = 0x2545F491u;
};

}  // namespace eng
