#pragma once
// A list whose errors name the entry at fault by its position, for hand-written files:
// "curve 2: key 0: is not [time, value]". For Fields::add(key, member, NumberedList<E>{"curve"}).
#include <string>
#include <vector>

#include "engine/data/record_io.h"

namespace eng {

/// An entry that is a record with a field table (an object; its required fields must be given).
template <class E>
struct RecordEntry {
    void read(const Json& j, E& v, LoadContext& ctx) const { readRecord(recordTable<E>(), &v, j, ctx); }
    Json write(const E& v) const { return recordTable<E>().write(&v); }
};

template <class E, class Entry = RecordEntry<E>>
struct NumberedList {
    const char* label;
    Entry entry{};

    void read(const Json& j, std::vector<E>& v, LoadContext& ctx) const {
        if (!j.is_array()) ctx.fail("expected a list");
        v.clear();
        v.resize(j.size());
        const std::string outer = ctx.within;
        try {
            for (std::size_t i = 0; i < j.size(); ++i) {
                ctx.within = outer + label + " " + std::to_string(i) + ": ";
                entry.read(j[i], v[i], ctx);
            }
        } catch (...) {
            ctx.within = outer;
            throw;
        }
        ctx.within = outer;
    }
    Json write(const std::vector<E>& v) const {
        Json out = Json::array();
        for (auto& e : v) out.push_back(entry.write(e));
        return out;
    }
};

}  // namespace eng
