#pragma once
// One field table per type drives loading, dumping and instantiate-copying. A type lists its fields
// once, one line each; defaults come from the member initialisers. The header declares
// `static void fields(Fields<DirtCleaner> f);` and the type's .cpp holds the body, so includers do
// not compile it again:
//
//   void DirtCleaner::fields(Fields<DirtCleaner> f) {
//       TaskController::fields(f);            // a base's fields, by implicit conversion
//       f.add("tool", &DirtCleaner::tool);
//       f.method("OnCleanComplete", &DirtCleaner::OnCleanComplete);
//   }
#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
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

struct FieldTable;

struct FieldInfo {
    std::string key;
    bool required = false;
    bool reference = false;
    /// The table of a field that is itself a record or a list of records (walks over nested keys);
    /// looked up when asked, so a record may hold a list of its own kind.
    std::function<const FieldTable*()> nested;
    std::function<void(void* self, const Json&, LoadContext&)> read;
    std::function<Json(const void* self)> write;
    std::function<void(const void* from, void* to, const CloneContext&)> copy;
    /// The first required value that is not set, as a path below this field ("" names the field
    /// itself); nullopt when everything required, nested records included, holds a value.
    std::function<std::optional<std::string>(const void* self)> missing;
    /// Reference fields only: what the field points at now (objects, and components as `Component*`).
    std::function<void(const void* self, std::vector<const void*>& out)> targets;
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
    /// "key" or "key.inner" of the first required field that holds no value; nullopt when none.
    std::optional<std::string> firstMissing(const void* self) const;
};

/// The first required value missing from a field's value (records and lists of records are
/// searched); "" when the value itself is missing, nullopt when nothing is.
template <class M>
std::optional<std::string> missingIn(const M& value, bool required);
/// What a field's value points at, references inside records and lists of records included.
template <class M>
void targetsIn(const M& value, std::vector<const void*>& out);
template <class M>
bool holdsReferences();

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

template <class C, class M>
concept CustomCodec = requires(const C& c, const Json& j, M& v, LoadContext& ctx) {
    c.read(j, v, ctx);
    { c.write(v) } -> std::convertible_to<Json>;
};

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
        info.nested = nestedTableOf<M>();
        info.reference = holdsReferences<M>();
        auto get = [cast, member](const void* self) -> const M& {
            return static_cast<B*>(cast(const_cast<void*>(self)))->*member;
        };
        info.missing = [get, required = info.required](const void* self) { return missingIn(get(self), required); };
        if (info.reference)
            info.targets = [get](const void* self, std::vector<const void*>& out) { targetsIn(get(self), out); };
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

    /// A field stored in a form of its own (an enum by name, a number with a range): `codec` has
    /// read(const Json&, M&, LoadContext&) and write(const M&); copying assigns.
    template <class M, class B, class C>
    requires(std::derived_from<T, B>&& CustomCodec<C, M>) Fields& add(const char* key, M B::*member, C codec,
                                                                      unsigned flags = Optional) {
        Cast cast = cast_;
        FieldInfo info;
        info.key = key;
        info.required = (flags & Required) != 0;
        info.read = [cast, member, codec](void* self, const Json& j, LoadContext& ctx) {
            codec.read(j, static_cast<B*>(cast(self))->*member, ctx);
        };
        info.write = [cast, member, codec](const void* self) {
            return codec.write(static_cast<B*>(cast(const_cast<void*>(self)))->*member);
        };
        info.copy = [cast, member](const void* from, void* to, const CloneContext&) {
            static_cast<B*>(cast(to))->*member = static_cast<B*>(cast(const_cast<void*>(from)))->*member;
        };
        table_->fields.push_back(std::move(info));
        return *this;
    }

    /// A record member read and written with the given table, for a record whose fields depend on
    /// where it sits. The table must outlive this one (a function-local static).
    template <class M, class B>
    requires std::derived_from<T, B> Fields& record(const char* key, M B::*member, const FieldTable& table) {
        Cast cast = cast_;
        auto* t = &table;
        auto member_of = [cast, member](const void* self) -> M* {
            return &(static_cast<B*>(cast(const_cast<void*>(self)))->*member);
        };
        FieldInfo info;
        info.key = key;
        info.nested = [t] { return t; };
        info.read = [t, member_of](void* self, const Json& j, LoadContext& ctx) {
            if (!j.is_object()) ctx.fail("expected an object");
            t->read(member_of(self), j, ctx, {});
        };
        info.write = [t, member_of](const void* self) { return t->write(member_of(self)); };
        info.copy = [t, member_of](const void* from, void* to, const CloneContext& c) {
            t->copy(member_of(from), member_of(to), c);
        };
        table_->fields.push_back(std::move(info));
        return *this;
    }

    /// A JSON object of its own whose fields are members of this record (a flat struct read from a
    /// file that groups its fields): `describe(Fields<T>)` adds them.
    template <class Describe>
    Fields& section(const char* key, Describe describe) {
        auto sub = std::make_shared<FieldTable>();
        describe(Fields<T>(*sub, cast_));
        FieldInfo info;
        info.key = key;
        info.nested = [sub] { return sub.get(); };
        info.read = [sub](void* self, const Json& j, LoadContext& ctx) {
            if (!j.is_object()) ctx.fail("expected an object");
            sub->read(self, j, ctx, {});
        };
        info.write = [sub](const void* self) { return sub->write(self); };
        info.copy = [sub](const void* from, void* to, const CloneContext& c) { sub->copy(from, to, c); };
        table_->fields.push_back(std::move(info));
        return *this;
    }

    /// The fields of a member struct, listed among this record's own (the file does not group them).
    template <class M, class B>
    requires std::derived_from<T, B> Fields<M> inner(M B::*member)
    const {
        Cast cast = cast_;
        return Fields<M>(*table_, [cast, member](void* p) { return &(static_cast<B*>(cast(p))->*member); });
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
    template <class M>
    static std::function<const FieldTable*()> nestedTableOf();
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

/// A table built by `describe(Fields<T>)`, for a type with more than one stored form.
template <class T, class Describe>
FieldTable tableOf(Describe describe) {
    FieldTable t;
    describe(Fields<T>(t, [](void* p) { return static_cast<T*>(p); }));
    return t;
}

template <class T>
template <class M>
std::function<const FieldTable*()> Fields<T>::nestedTableOf() {
    if constexpr (HasFields<M> && !std::is_base_of_v<Component, M>)
        return [] { return &recordTable<M>(); };
    else if constexpr (requires { typename M::value_type; } && !std::is_same_v<M, std::string>) {
        using E = typename M::value_type;
        if constexpr (HasFields<E> && !std::is_base_of_v<Component, E>)
            return [] { return &recordTable<E>(); };
        else
            return nullptr;
    } else
        return nullptr;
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

template <class T>
inline constexpr bool IsRecord = HasFields<T> && !std::is_base_of_v<Component, T>;

template <class M>
void targetsIn(const M& value, std::vector<const void*>& out) {
    if constexpr (IsReference<M>) {
        referenceTargets(value, out);
    } else if constexpr (IsRecord<M>) {
        for (auto& f : recordTable<M>().fields)
            if (f.reference) f.targets(&value, out);
    } else if constexpr (IsList<M>) {
        for (auto& e : value) targetsIn(e, out);
    }
}

template <class M>
bool holdsReferences() {
    if constexpr (IsReference<M>) {
        return true;
    } else if constexpr (IsRecord<M>) {
        auto& fields = recordTable<M>().fields;
        return std::any_of(fields.begin(), fields.end(), [](const FieldInfo& f) { return f.reference; });
    } else if constexpr (IsList<M>) {
        return holdsReferences<typename M::value_type>();
    } else {
        return false;
    }
}

template <class M>
std::optional<std::string> missingIn(const M& value, bool required) {
    if (required && !hasValue(value)) return std::string();
    if constexpr (IsRecord<M>) {
        return recordTable<M>().firstMissing(&value);
    } else if constexpr (IsList<M>) {
        for (std::size_t i = 0; i < value.size(); ++i)
            if (auto inner = missingIn(value[i], false))
                return "[" + std::to_string(i) + "]" + (inner->empty() ? "" : "." + *inner);
    }
    return std::nullopt;
}

}  // namespace eng
