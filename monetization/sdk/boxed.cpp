/*
 * Implements the ordered map, the names of box types, and the conversions of boxes to JSON and
 * text and from JSON back to boxes. Maps and boxes convert through each other, so nesting is
 * handled by recursion. The way back is not exact: a float returns as a double, and an enum as a
 * 64-bit integer.
 */
#include "monetization/sdk/boxed.h"

#include <array>
#include <charconv>

#include "engine/core/float_chars.h"

namespace ov {

void BoxedMap::set(const std::string& key, Boxed value) {
    if (Boxed* existing = find(key)) {
        *existing = std::move(value);
        return;
    }
    // Appending may move the entries to new storage, so pointers obtained from find must not be
    // kept across this call.
    entries_.emplace_back(key, std::move(value));
}

// A linear scan; set keeps keys unique, so the first match is the only one.
const Boxed* BoxedMap::find(const std::string& key) const {
    for (auto& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

Boxed* BoxedMap::find(const std::string& key) {
    for (auto& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

// Order counts: the same pairs inserted in a different order compare unequal.
bool BoxedMap::operator==(const BoxedMap& other) const { return entries_ == other.entries_; }

const char* Boxed::typeName() const {
    // Indexed by variant alternative, so the names must stay in the order of Boxed::Value.
    static constexpr std::array<const char*, 9> names{"null",   "bool",   "int",  "long", "float",
                                                      "double", "string", "enum", "map"};
    return names[value_.index()];
}

namespace {
template <class F>
std::string shortest(F v) {
    std::array<char, 64> buffer{};
    auto result = eng::toChars(buffer.data(), buffer.data() + buffer.size(), v);
    return std::string(buffer.data(), result.ptr);
}
}  // namespace

std::string textOf(bool v) { return v ? "True" : "False"; }
std::string textOf(float v) { return shortest(v); }
std::string textOf(double v) { return shortest(v); }

// A plain cast of 0.15f gives about 0.150000006. Going through the text "0.15" and parsing that as
// a double gives 0.15.
double widenFloat(float v) {
    std::string text = shortest(v);
    double out = 0;
    eng::fromChars(text.data(), text.data() + text.size(), out);
    return out;
}

eng::OrderedJson toJson(const BoxedMap& map) {
    eng::OrderedJson out = eng::OrderedJson::object();
    for (auto& [key, value] : map) out[key] = toJson(value);
    return out;
}

eng::OrderedJson toJson(const Boxed& value) {
    return std::visit(
        [](const auto& v) -> eng::OrderedJson {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<V, float>)
                return widenFloat(v);
            else if constexpr (std::is_same_v<V, BoxedEnum>)
                return v.number;
            else if constexpr (std::is_same_v<V, BoxedMap>)
                return toJson(v);
            else
                return v;
        },
        value.value());
}

Boxed boxedFromJson(const eng::OrderedJson& json) {
    switch (json.type()) {
        case eng::OrderedJson::value_t::boolean:
            return json.get<bool>();
        case eng::OrderedJson::value_t::number_integer:
            return json.get<std::int64_t>();
        // The JSON parser stores non-negative whole numbers as unsigned, so 5 arrives here and -5
        // in the case above; both become int64 boxes.
        case eng::OrderedJson::value_t::number_unsigned:
            return static_cast<std::int64_t>(json.get<std::uint64_t>());
        case eng::OrderedJson::value_t::number_float:
            return json.get<double>();
        case eng::OrderedJson::value_t::string:
            return json.get<std::string>();
        case eng::OrderedJson::value_t::object:
            return boxedMapFromJson(json);
        case eng::OrderedJson::value_t::array:
            // A box has no list alternative, so [1,2] is kept as the string "[1,2]".
            return json.dump();
        default:
            // JSON null ends up here and becomes a null box.
            return {};
    }
}

BoxedMap boxedMapFromJson(const eng::OrderedJson& object) {
    BoxedMap out;
    if (!object.is_object()) return out;
    for (auto it = object.begin(); it != object.end(); ++it) out.set(it.key(), boxedFromJson(it.value()));
    return out;
}

std::string textOf(const Boxed& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // The bool test must precede the integral one, since bool is an integral type and true
            // would otherwise print as "1". Maps go through JSON, so inside them an enum shows its
            // number and a bool reads "true", while on their own they give the name and "True".
            if constexpr (std::is_same_v<V, std::monostate>)
                return "";
            else if constexpr (std::is_same_v<V, bool> || std::is_floating_point_v<V>)
                return textOf(v);
            else if constexpr (std::is_integral_v<V>)
                return std::to_string(v);
            else if constexpr (std::is_same_v<V, std::string>)
                return v;
            else if constexpr (std::is_same_v<V, BoxedEnum>)
                return v.name;
            else
                return toJson(v).dump();
        },
        value.value());
}

}  // namespace ov
