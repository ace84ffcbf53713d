#pragma once
// A field stored as one of a fixed set of names ("worker" / "main", "EEA" / "Other"), for
// Fields::add(key, member, ByName<...>{...}).
#include <array>
#include <string>
#include <utility>

#include "engine/data/json.h"
#include "engine/data/load_context.h"

namespace eng {

template <class V, std::size_t N>
struct ByName {
    std::array<std::pair<V, const char*>, N> names;

    void read(const Json& j, V& v, LoadContext& ctx) const {
        if (j.is_string())
            for (auto& [value, name] : names)
                if (j.get<std::string>() == name) {
                    v = value;
                    return;
                }
        std::string allowed;
        for (auto& [value, name] : names) allowed += (allowed.empty() ? "" : ", ") + std::string(name);
        ctx.fail("expected one of " + allowed);
    }
    Json write(const V& v) const { return name(v); }
    const char* name(const V& v) const {
        for (auto& [value, name] : names)
            if (value == v) return name;
        return "?";
    }
};

}  // namespace eng
