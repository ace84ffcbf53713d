/*
 * Reads vectors, colours and rectangles from JSON arrays, and colours from hex strings as well.
 * Each reader checks the shape first and reports a mismatch through ctx.fail, which throws, so the
 * target keeps its old value on bad input.
 */
#include "engine/data/codecs.h"

#include <cstdlib>

namespace eng {

void FieldCodec<Vec2>::read(const Json& j, Vec2& v, LoadContext& ctx) {
    // A third element is accepted but dropped without a type check: [1, 2, 3] reads as (1, 2).
    if (!j.is_array() || j.size() < 2 || j.size() > 3 || !j[0].is_number() || !j[1].is_number())
        ctx.fail("expected [x, y]");
    v = {j[0].get<float>(), j[1].get<float>()};
}

void FieldCodec<Vec3>::read(const Json& j, Vec3& v, LoadContext& ctx) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) ctx.fail("expected [x, y] or [x, y, z]");
    for (auto& e : j)
        if (!e.is_number()) ctx.fail("expected numbers in [x, y, z]");
    v = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f};
}

void FieldCodec<Color>::read(const Json& j, Color& v, LoadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') ctx.fail("expected \"#rrggbb\" or \"#rrggbbaa\"");
        // Checked beforehand because strtol stops at a bad digit without an error and would return
        // a partial value.
        for (std::size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i]))) ctx.fail("bad hex digit in colour");
        auto byte = [&](std::size_t at) {
            return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
        };
        // "#ff8000" gives 255, 128 and 0, so about (1, 0.502, 0), with alpha 1 as no alpha digits
        // follow.
        v = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
        return;
    }
    if (!j.is_array() || j.size() < 3 || j.size() > 4) ctx.fail("expected [r, g, b, a] or \"#rrggbb\"");
    for (auto& e : j)
        if (!e.is_number()) ctx.fail("expected numbers in a colour");
    v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
}

void FieldCodec<Rect>::read(const Json& j, Rect& v, LoadContext& ctx) {
    if (!j.is_array() || j.size() != 4) ctx.fail("expected [x, y, w, h]");
    for (auto& e : j)
        if (!e.is_number()) ctx.fail("expected numbers in a rectangle");
    v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

}  // namespace eng
