#pragma once
// A checking aid for test worlds: when an object or a component is destroyed, any reference field of a
// component that lives on and still points at it is reported. Release builds never add this system;
// the scan walks every component's reference fields on each destroy.
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/system.h"

namespace eng {

class TypeRegistry;

class ReferenceGuard : public System {
public:
    using Report = std::function<void(const std::string& message)>;
    /// `report` gets one message per dangling reference (tests turn it into a failure).
    ReferenceGuard(const TypeRegistry& registry, Report report);

    void objectDestroyed(World& world, GameObject& object) override;
    void componentDestroyed(World& world, Component& component) override;
    void beginFrame(World&) override { settle(); }
    void endFrame(World&) override { settle(); }
    void shutdown(World&) override { settle(); }
    /// Reports the references that still dangle now that the destroys in progress are done.
    void settle();

private:
    /// A live component's field that pointed at something being destroyed. Whole scenes go root by
    /// root, so it is only reported once its holder is known to outlive the destroy.
    struct Suspect {
        const Component* holder;
        const GameObject* holderObject;
        std::size_t field;
        const void* target;
        std::string message;
    };
    void scan(World& world, const std::unordered_set<const void*>& dying, const std::string& what);
    bool stillPoints(const Suspect& s) const;

    const TypeRegistry& registry_;
    Report report_;
    std::vector<Suspect> suspects_;
    std::unordered_set<const void*> destroyed_;
};

}  // namespace eng
