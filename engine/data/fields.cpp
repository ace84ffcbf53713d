/*
 * Loads, dumps, copies and checks an object by looping over its type's field entries and calling
 * the functions they store. The object stays an untyped pointer here, and those functions cast it
 * back. Nested records re-enter these methods through them, extending the path in ctx.field.
 */
#include "engine/data/fields.h"

#include <algorithm>

namespace eng {

const FieldInfo* FieldTable::field(const std::string& key) const {
    for (auto& f : fields)
        if (f.key == key) return &f;
    return nullptr;
}

const MethodInfo* FieldTable::method(const std::string& name) const {
    for (auto& m : methods)
        if (m.name == name) return &m;
    return nullptr;
}

void FieldTable::read(void* self, const Json& object, LoadContext& ctx,
                      const std::vector<std::string>& skipKeys) const {
    // Each key's path starts from this copy, so what a failed nested read left in ctx.field cannot
    // reach the next key: "a" and "b" under "tool" give "tool.a" and "tool.b".
    std::string outerField = ctx.field;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::find(skipKeys.begin(), skipKeys.end(), it.key()) != skipKeys.end()) continue;
        ctx.field = outerField.empty() ? it.key() : outerField + "." + it.key();
        const FieldInfo* f = field(it.key());
        if (!f && ctx.skipUnknownFields) continue;
        try {
            if (!f && ctx.namesUnknownKeys) {
                ctx.field = outerField;
                ctx.fail("unknown key '" + it.key() + "'");
            }
            if (!f) ctx.fail("unknown field");
            f->read(self, it.value(), ctx);
        } catch (const LoadError& e) {
            if (!ctx.keepGoing) throw;
            ctx.keepGoing(e.what());
        }
    }
    ctx.field = outerField;
}

Json FieldTable::write(const void* self) const {
    Json out = Json::object();
    for (auto& f : fields) out[f.key] = f.write(self);
    return out;
}

// A field read through a codec of its own (records outside scenes) has no missing-value test: its
// codec reads the whole value or fails.
std::optional<std::string> FieldTable::firstMissing(const void* self) const {
    // The inner path decides the join: for key "items", "" gives "items", "[2].id" gives
    // "items[2].id" and "id" gives "items.id".
    for (auto& f : fields)
        if (auto inner = f.missing ? f.missing(self) : std::nullopt)
            return inner->empty() ? f.key : (*inner)[0] == '[' ? f.key + *inner : f.key + "." + *inner;
    return std::nullopt;
}

void FieldTable::copy(const void* from, void* to, const CloneContext& ctx) const {
    for (auto& f : fields) f.copy(from, to, ctx);
}

}  // namespace eng
