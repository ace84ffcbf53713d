/*
 * Looks up component types by name or by C++ type and calls their registered methods by name. Both
 * calling routes find the type from the component's dynamic type, then the method in its field
 * table, and pass the component converted to its own type.
 */
#include "engine/data/registry.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace eng {

const TypeInfo* TypeRegistry::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

// The match is exact: a class derived from a registered one is not found through its base.
const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// Unlike sendMessage(), this does not ask whether the component is enabled.
bool TypeRegistry::invoke(Component& target, const std::string& method, const CallArg& arg) const {
    const TypeInfo* info = of(target);
    const MethodInfo* m = info ? info->table.method(method) : nullptr;
    if (!m) {
        Log::error(cat("no method '", method, "' on ", info ? info->name : "an unregistered component", " of '",
                       target.gameObject()->path(), "'"));
        return false;
    }
    m->call(info->self(&target), arg);
    return true;
}

bool TypeRegistry::sendMessage(GameObject& target, const std::string& method, const CallArg& arg) const {
    bool any = false;
    // Copy first: a method may add or remove components.
    std::vector<Component*> list;
    for (auto& c : target.components()) list.push_back(c.get());
    for (Component* c : list) {
        const TypeInfo* info = of(*c);
        const MethodInfo* m = info ? info->table.method(method) : nullptr;
        // Disabled components are skipped and do not count as having answered, so an object whose
        // only match is disabled gets the warning below.
        if (!m || !c->enabled()) continue;
        m->call(info->self(c), arg);
        any = true;
    }
    if (!any) Log::warning(cat("no component of '", target.path(), "' has the method '", method, "'"));
    return any;
}

}  // namespace eng
