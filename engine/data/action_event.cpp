/*
 * Runs the calls wired in data and converts them to and from JSON. Reading checks type and method
 * names at once but leaves target pointers to a deferred lookup. Invoke then hands each call to
 * the TypeRegistry by method name, and copying remaps the targets for the clone.
 */
#include "engine/data/action_event.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/registry.h"

namespace eng {

void ActionEvent::Invoke() {
    // With no current world there is no registry: the persisted calls are skipped, but the code
    // listeners still run.
    const TypeRegistry* registry = World::currentOrNull() ? World::current().system<TypeRegistry>() : nullptr;
    // Copy: a call may rewire this very event.
    std::vector<PersistentCall> snapshot = calls;
    for (auto& call : snapshot) {
        if (!call.target || !registry) continue;
        registry->invoke(*call.target, call.method, call.arg);
    }
    listeners_.raise();
}

Json callArgToJson(const CallArg& arg) {
    return std::visit(
        [](auto& v) -> Json {
            using V = std::decay_t<decltype(v)>;
            // No argument is written as null, which callArgFromJson reads back as no argument.
            if constexpr (std::is_same_v<V, std::monostate>)
                return nullptr;
            else
                return v;
        },
        arg);
}

CallArg callArgFromJson(const Json& j) {
    if (j.is_boolean()) return j.get<bool>();
    // Must come before is_number(), which also accepts whole numbers: 100 stays an int, 1.5
    // becomes a float.
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number()) return j.get<float>();
    if (j.is_string()) return j.get<std::string>();
    return std::monostate{};
}

void FieldCodec<ActionEvent>::read(const Json& j, ActionEvent& v, LoadContext& ctx) {
    if (!j.is_array()) ctx.fail("expected a list of calls");
    v.calls.clear();
    // Sized once, because the deferred lookups below keep references to the elements and a later
    // reallocation would leave them dangling.
    v.calls.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Json& c = j[i];
        if (!c.is_object() || !c.contains("target") || !c.contains("component") || !c.contains("method"))
            ctx.fail("a call needs target, component and method");
        PersistentCall& call = v.calls[i];
        call.component = c["component"].get<std::string>();
        call.method = c["method"].get<std::string>();
        call.arg = c.contains("arg") ? callArgFromJson(c["arg"]) : CallArg{};
        const TypeRegistry* registry = ctx.registry();
        const TypeInfo* info = registry ? registry->find(call.component) : nullptr;
        // Without a registry the names pass unchecked here, but the deferred lookup then matches
        // no component and throws.
        if (registry && !info) ctx.fail("unknown component type '" + call.component + "' in a call");
        if (info && !info->table.method(call.method))
            ctx.fail("'" + call.component + "' has no method '" + call.method + "'");
        // Taken now and captured by value, so that an error from the deferred lookup can still
        // name this place.
        std::string where = ctx.where("");
        std::string type = call.component;
        ctx.resolveLater(c["target"].get<std::string>(), [&call, registry, type, where](GameObject* o) {
            for (auto& comp : o->components()) {
                const TypeInfo* ti = registry ? registry->of(*comp) : nullptr;
                // The first component whose registered name equals the wanted type becomes the
                // target.
                if (ti && ti->name == type) {
                    call.target = comp.get();
                    return;
                }
            }
            throw LoadError(where + "call target '" + o->path() + "' has no " + type);
        });
    }
}

Json FieldCodec<ActionEvent>::write(const ActionEvent& v) {
    Json out = Json::array();
    for (auto& c : v.calls)
        out.push_back({{"target", c.target ? c.target->gameObject()->path() : ""},
                       {"component", c.component},
                       {"method", c.method},
                       {"arg", callArgToJson(c.arg)}});
    return out;
}

// Only the persisted calls are copied; code listeners stay with the source, and those already on
// `to` are kept.
void FieldCodec<ActionEvent>::copy(const ActionEvent& from, ActionEvent& to, const CloneContext& c) {
    to.calls = from.calls;
    for (auto& call : to.calls) call.target = c.remap(call.target);
}

}  // namespace eng
