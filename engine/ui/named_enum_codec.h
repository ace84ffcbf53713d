#pragma once
// Enum fields written in data by name ("Filled") or by their number. An unknown name or number is a
// load error that lists the valid names, so a typo in a scene points straight at the fix.
#include <array>
#include <cstddef>
#include <string>

#include "engine/data/codecs.h"

namespace eng::ui {

/// Specialise with `static constexpr std::array<const char*, N> names`, in the enum's order from 0.
template <class E>
struct EnumNames;

template <class E>
struct NamedEnumCodec : ValueCopy<E> {
    static void read(const Json& j, E& v, LoadContext& ctx) {
        const auto& names = EnumNames<E>::names;
        if (j.is_number_integer()) {
            long long i = j.get<long long>();
            if (i >= 0 && i < static_cast<long long>(names.size())) {
                v = static_cast<E>(i);
                return;
            }
        } else if (j.is_string()) {
            const std::string s = j.get<std::string>();
            for (std::size_t i = 0; i < names.size(); ++i)
                if (s == names[i]) {
                    v = static_cast<E>(i);
                    return;
                }
        }
        std::string list;
        for (const char* n : names) list += (list.empty() ? "" : ", ") + std::string(n);
        ctx.fail("expected one of " + list);
    }
    static Json write(const E& v) {
        auto i = static_cast<std::size_t>(v);
        return i < EnumNames<E>::names.size() ? Json(EnumNames<E>::names[i]) : Json(static_cast<int>(i));
    }
};

}  // namespace eng::ui
