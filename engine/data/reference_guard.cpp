/*
 * Finds references left pointing at destroyed objects and components, in two steps. Each destroy
 * callback notes the dying addresses and scans the world for fields that hold them, which gives
 * suspects. settle(), run at frame boundaries and at shutdown, looks at each suspect again and
 * reports those whose holder survived and whose field is unchanged.
 */
#include "engine/data/reference_guard.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/data/registry.h"

namespace eng {
namespace {
// Checks the object itself and then every parent, since a pending destroy of a parent takes its
// children along.
bool dyingWithAncestor(const GameObject& o) {
    for (const Transform* t = o.transform(); t; t = t->parent())
        if (t->gameObject()->destroyPending()) return true;
    return false;
}
}  // namespace

ReferenceGuard::ReferenceGuard(const TypeRegistry& registry, Report report)
    : registry_(registry), report_(std::move(report)) {}

void ReferenceGuard::objectDestroyed(World& world, GameObject& object) {
    std::unordered_set<const void*> dying{&object};
    // Addresses are compared as void pointers, so each component is first converted to Component*.
    // The same conversion is used for the lookup in scan().
    for (auto& c : object.components()) dying.insert(static_cast<const Component*>(c.get()));
    destroyed_.insert(dying.begin(), dying.end());
    scan(world, dying, "object '" + object.path() + "'");
}

void ReferenceGuard::componentDestroyed(World& world, Component& component) {
    const TypeInfo* info = registry_.of(component);
    std::string name = info ? info->name : "component";
    const Component* self = &component;
    destroyed_.insert(self);
    scan(world, {self}, name + " of '" + component.gameObject()->path() + "'");
}

void ReferenceGuard::scan(World& world, const std::unordered_set<const void*>& dying, const std::string& what) {
    std::vector<const void*> targets;
    world.forEachObject([&](GameObject& o) {
        if (dyingWithAncestor(o)) return;  // goes in the same destroy
        for (auto& c : o.components()) {
            // A component that is dying too cannot be left with a dangling reference.
            if (dying.count(static_cast<const Component*>(c.get()))) continue;
            const TypeInfo* info = registry_.of(*c);
            if (!info) continue;
            const void* self = info->self(c.get());
            for (std::size_t i = 0; i < info->table.fields.size(); ++i) {
                const FieldInfo& f = info->table.fields[i];
                if (!f.reference) continue;
                targets.clear();
                f.targets(self, targets);
                for (const void* t : targets)
                    if (dying.count(t))
                        suspects_.push_back({c.get(), &o, i, t,
                                             "dangling reference: '" + o.path() + "' (" + info->name + "), field '" +
                                                 f.key + "' still points at destroyed " + what});
            }
        }
    });
}

// The destroyed set must be asked first, because a holder in it may already be freed. Example: B
// refers to A and both go, A first. B becomes a suspect, then enters destroyed_, and is dropped
// here.
bool ReferenceGuard::stillPoints(const Suspect& s) const {
    if (destroyed_.count(s.holder) || destroyed_.count(s.holderObject)) return false;
    const TypeInfo* info = registry_.of(*s.holder);
    std::vector<const void*> targets;
    // No null test is needed for the type: scan() records only holders that are registered.
    info->table.fields[s.field].targets(info->self(const_cast<Component*>(s.holder)), targets);
    return std::find(targets.begin(), targets.end(), s.target) != targets.end();
}

void ReferenceGuard::settle() {
    // Taken out of the member first, so the loop does not walk a list that the report callback
    // could cause to grow.
    std::vector<Suspect> suspects = std::move(suspects_);
    suspects_.clear();
    for (auto& s : suspects)
        if (stillPoints(s)) report_(s.message);
    // Cleared last, as stillPoints() needs it, and cleared each time because a later allocation
    // may reuse a destroyed address.
    destroyed_.clear();
}

}  // namespace eng
