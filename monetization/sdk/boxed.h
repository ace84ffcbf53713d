#pragma once
// Boxed values: what the SDK passes where its interfaces take "an object" (remote defaults, analytics
// parameters). A box keeps the exact type it was made from: float stays apart from double, 32-bit
// from 64-bit integers, an enum keeps its name and number, and maps nest. Maps keep insertion order.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/data/json.h"

namespace ov {

struct BoxedEnum {
    std::string name;
    std::int64_t number = 0;
    bool operator==(const BoxedEnum&) const = default;
};

class Boxed;

/// An insertion-ordered map from names to boxed values.
class BoxedMap {
public:
    using Entry = std::pair<std::string, Boxed>;
    BoxedMap() = default;
    BoxedMap(std::initializer_list<Entry> entries);

    /// Replaces the value of an existing key in place, or appends the key.
    void set(const std::string& key, Boxed value);
    const Boxed* find(const std::string& key) const;
    Boxed* find(const std::string& key);
    bool contains(const std::string& key) const { return find(key) != nullptr; }
    // Defined below Boxed: clang compiles these bodies where the class ends, and the entries need
    // the complete value type.
    std::size_t size() const;
    bool empty() const;
    void clear();
    void reserve(std::size_t n);
    std::vector<Entry>::const_iterator begin() const;
    std::vector<Entry>::const_iterator end() const;
    bool operator==(const BoxedMap& other) const;

private:
    std::vector<Entry> entries_;
};

class Boxed {
public:
    using Value =
        std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, BoxedEnum, BoxedMap>;

    Boxed() = default;
    Boxed(bool v) : value_(v) {}
    Boxed(std::int32_t v) : value_(v) {}
    Boxed(std::int64_t v) : value_(v) {}
    // Where int64_t is long, long long is a type of its own and needs its own way in.
    template <std::same_as<long long> T>
    requires(!std::same_as<long long, std::int64_t>) Boxed(T v) : value_(static_cast<std::int64_t>(v)) {}
    Boxed(float v) : value_(v) {}
    Boxed(double v) : value_(v) {}
    Boxed(std::string v) : value_(std::move(v)) {}
    Boxed(const char* v) : value_(std::string(v)) {}
    Boxed(BoxedEnum v) : value_(std::move(v)) {}
    Boxed(BoxedMap v) : value_(std::move(v)) {}
    /// An enum value with its name (the name the services that take text see).
    template <class E>
    requires std::is_enum_v<E>
    static Boxed ofEnum(E value, std::string name) {
        return Boxed(BoxedEnum{std::move(name), static_cast<std::int64_t>(value)});
    }

    /// The value when the box holds exactly T, else nullptr (no conversion).
    template <class T>
    const T* as() const {
        return std::get_if<T>(&value_);
    }
    const Value& value() const { return value_; }
    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    /// "null", "bool", "int", "long", "float", "double", "string", "enum" or "map".
    const char* typeName() const;
    bool operator==(const Boxed& other) const { return value_ == other.value_; }

private:
    Value value_;
};

/// JSON of a box: enums as their number, floats by their shortest decimal text, maps as objects.
eng::OrderedJson toJson(const Boxed& value);
eng::OrderedJson toJson(const BoxedMap& map);
/// A box from JSON as a JSON reader yields it: whole numbers as 64-bit, other numbers as double,
/// objects as maps, arrays as their JSON text.
Boxed boxedFromJson(const eng::OrderedJson& json);
/// The map of a JSON object; an empty map for anything else. Parse with eng::OrderedJson to keep the
/// text's member order.
BoxedMap boxedMapFromJson(const eng::OrderedJson& object);

/// The text form of a value: "True"/"False", shortest round-trip numbers, enum names, JSON for maps.
std::string textOf(const Boxed& value);
std::string textOf(bool v);
std::string textOf(float v);
std::string textOf(double v);
/// A float widened to the double its shortest decimal text names (0.15f -> 0.15).
double widenFloat(float v);

inline std::size_t BoxedMap::size() const { return entries_.size(); }
inline bool BoxedMap::empty() const { return entries_.empty(); }
inline void BoxedMap::clear() { entries_.clear(); }
inline void BoxedMap::reserve(std::size_t n) { entries_.reserve(n); }
inline std::vector<BoxedMap::Entry>::const_iterator BoxedMap::begin() const { return entries_.begin(); }
inline std::vector<BoxedMap::Entry>::const_iterator BoxedMap::end() const { return entries_.end(); }

inline BoxedMap::BoxedMap(std::initializer_list<Entry> entries) {
    for (auto& e : entries) set(e.first, e.second);
}

}  // namespace ov
