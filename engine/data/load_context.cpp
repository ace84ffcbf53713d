/*
 * Resolves references between objects in two steps during a load, words the error messages, and
 * maps components to their copies when a tree is cloned. References are queued with the location
 * they were read at, then looked up by id once the objects exist.
 */
#include "engine/data/load_context.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace eng {

GameObject* IdScope::resolve(const std::string& ref) const {
    if (ref.size() < 2 || ref[0] != '#') return nullptr;
    std::string body = ref.substr(1);
    // "#12/Body/Arm" splits into the id "12" and the path "Body/Arm", which is searched from that
    // object's transform; "#12" alone gives the object itself.
    std::size_t slash = body.find('/');
    std::string head = body.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : body.substr(slash + 1);
    auto it = ids.find(head);
    if (it == ids.end()) return nullptr;
    if (rest.empty()) return it->second;
    Transform* t = it->second->transform()->Find(rest);
    return t ? t->gameObject() : nullptr;
}

std::string LoadContext::where(const std::string& message) const {
    std::string s = file_;
    auto add = [&s](const char* separator, const std::string& part) { s += (s.empty() ? "" : separator) + part; };
    if (!objectPath.empty()) add(": ", "object '" + objectPath + "'");
    if (!field.empty()) add(objectPath.empty() ? ": " : ", ", "field '" + field + "'");
    add(": ", within + message);
    return s;
}

void LoadContext::warn(const std::string& message) const { Log::error(where(message)); }

void LoadContext::resolveLater(const std::string& ref, std::function<void(GameObject*)> assign) {
    pending_.push_back({ref, objectPath, field, within, scope, std::move(assign)});
}

void LoadContext::resolveAll() {
    for (auto& p : pending_) {
        GameObject* target = p.scope ? p.scope->resolve(p.ref) : nullptr;
        // The saved location goes back first, so that a failure names the field that held the
        // reference, not the one read last.
        objectPath = p.objectPath;
        field = p.field;
        within = p.within;
        if (!target) fail("reference '" + p.ref + "' matches no object");
        p.assign(target);
    }
    pending_.clear();
    objectPath.clear();
    field.clear();
    within.clear();
}

Component* CloneContext::remap(Component* original) const {
    if (!original) return nullptr;
    GameObject* owner = original->gameObject();
    auto it = objects.find(owner);
    // A component whose owner was not cloned keeps pointing at the original.
    if (it == objects.end()) return original;
    auto& from = owner->components();
    auto& to = it->second->components();
    // Copies are paired by position, so both objects must hold their components in the same order.
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
        if (from[i].get() == original) return to[i].get();
    return nullptr;
}

}  // namespace eng
