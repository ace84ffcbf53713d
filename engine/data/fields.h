#pragma once
// One field table per type drives loading, dumping and instantiate-copying. A type lists its fields
// once, one line each; defaults come from the member initialisers:
//
//   static void fields(Fields<DirtCleaner> f) {
//       TaskController::fields(f);            // a base's fields, by implicit conversion
//       f.add("tool", &DirtCleaner::tool);
//       f.method("OnCleanComplete", &DirtCleaner::OnCleanComplete);
//   }
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/data/codecs.h"

namespace eng {

/// The argument of a persisted call: none, int, float, bool or string.
using CallArg = std::variant<std::monostate, int, float, bool, std::string>;
enum class ArgKind { None, Int, Float, Bool, String };

/// How a field is checked at load. A required field must be given a value (a reference that resolves,
/// a non-empty text); a reference field points at another object and is resolved by id.
enum FieldFlags : unsigned { Optional = 0, Required = 1u << 0 };

struct FieldInfo {
    std::string key;
    bool required = false;
    bool reference = false;
    std::function<void(void* self, const Json&, LoadContext&)> read;
    std::function<Json(const void* self)> write;
    std::function<void(const void* from, void* to, const CloneContext&)> copy;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(void* self, const CallArg&)> call;
};

struct FieldTable {
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    const FieldInfo* field(const std::string& key) const;
    const MethodInfo* method(const std::string& name) const;

    void read(void* self, const Json& object, LoadContext& ctx, const std::vector<std::string>& skipKeys) const;
    Json write(const void* self) const;
    void copy(const void* from, void* to, const CloneContext& ctx) const;
};

template <class A>
constexpr ArgKind argKindOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>)
        return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string>)
        return ArgKind::String;
    else
        static_assert(sizeof(D) == 0, "persisted calls take int, float, bool or string");
}

/// Converts a stored argument to what the method takes (int and float convert both ways).
template <class A>
std::remove_cvref_t<A> convertArg(const CallArg& arg) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&arg)) return *b;
        if (auto* i = std::get_if<int>(&arg)) return *i != 0;
        return false;
    } else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>) {
        if (auto* i = std::get_if<int>(&arg)) return static_cast<D>(*i);
        if (auto* f = std::get_if<float>(&arg)) return static_cast<D>(static_cast<int>(*f));
        return D{};
    } else if constexpr (std::is_floating_point_v<D>) {
        if (auto* f = std::get_if<float>(&arg)) return static_cast<D>(*f);
        if (auto* i = std::get_if<int>(&arg)) return static_cast<D>(*i);
        return D{};
    } else {
        if (auto* s = std::get_if<std::string>(&arg)) return *s;
        return std::string{};
    }
}

template <class T>
class Fields {
public:
    using Cast = std::function<T*(void*)>;
    Fields(FieldTable& table, Cast cast) : table_(&table), cast_(std::move(cast)) {}
    /// A derived type's table viewed as its base's, so a base can add its own fields.
    template <class D>
    requires(std::derived_from<D, T> && !std::same_as<D, T>) Fields(const Fields<D>& derived)
        : table_(derived.table_), cast_([c = derived.cast_](void* p) { return static_cast<T*>(c(p)); }) {}

    template <class M, class B>
    requires std::derived_from<T, B> Fields& add(const char* key, M B::*member, unsigned flags = Optional) {
        static_assert(Codec<M>, "no FieldCodec for this field type");
        Cast cast = cast_;
        FieldInfo info;
        info.key = key;
        info.required = (flags & Required) != 0;
        info.read = [cast, member](void* self, const Json& j, LoadContext& ctx) {
            FieldCodec<M>::read(j, static_cast<B*>(cast(self))->*member, ctx);
        };
        info.write = [cast, member](const void* self) {
            return FieldCodec<M>::write(static_cast<B*>(cast(const_cast<void*>(self)))->*member);
        };
        info.copy = [cast, member](const void* from, void* to, const CloneContext& c) {
            FieldCodec<M>::copy(static_cast<B*>(cast(const_cast<void*>(from)))->*member,
                                static_cast<B*>(cast(to))->*member, c);
        };
        table_->fields.push_back(std::move(info));
        return *this;
    }

    template <class B>
    requires std::derived_from<T, B> Fields& method(const char* name, void (B::*fn)()) {
        Cast cast = cast_;
        table_->methods.push_back(
            {name, ArgKind::None, [cast, fn](void* self, const CallArg&) { (static_cast<B*>(cast(self))->*fn)(); }});
        return *this;
    }
    template <class B, class A>
    requires std::derived_from<T, B> Fields& method(const char* name, void (B::*fn)(A)) {
        Cast cast = cast_;
        table_->methods.push_back({name, argKindOf<A>(), [cast, fn](void* self, const CallArg& arg) {
                                       (static_cast<B*>(cast(self))->*fn)(convertArg<A>(arg));
                                   }});
        return *this;
    }

private:
    template <class>
    friend class Fields;
    FieldTable* table_;
    Cast cast_;
};

template <class T>
concept HasFields = requires(Fields<T> f) {
    T::fields(f);
};

/// The field table of a plain record type (a serialisable struct, not a component).
template <class T>
const FieldTable& recordTable() {
    static const FieldTable table = [] {
        FieldTable t;
        T::fields(Fields<T>(t, [](void* p) { return static_cast<T*>(p); }));
        return t;
    }();
    return table;
}

/// Records with a field table nest inside components and other records as JSON objects.
template <class T>
struct FieldCodec<T, std::enable_if_t<HasFields<T> && !std::is_base_of_v<Component, T>>> {
    static void read(const Json& j, T& v, LoadContext& ctx) {
        if (!j.is_object()) ctx.fail("expected an object");
        recordTable<T>().read(&v, j, ctx, {});
    }
    static Json write(const T& v) { return recordTable<T>().write(&v); }
    static void copy(const T& from, T& to, const CloneContext& c) { recordTable<T>().copy(&from, &to, c); }
};

}  // namespace eng
