#pragma once
// How one field type is read from data, written back (dumps) and copied on instantiate.
// Specialise FieldCodec<T> for a new field type; every codec has
//   static void read(const Json&, T&, LoadContext&);   // throws LoadError via ctx.fail
//   static Json write(const T&);
//   static void copy(const T& from, T& to, const CloneContext&);
#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/data/json.h"
#include "engine/data/load_context.h"

namespace eng {

template <class T, class Enable = void>
struct FieldCodec;

template <class T>
concept Codec = requires {
    FieldCodec<T>::read;
};

/// Plain copyable values: copying is assignment.
template <class T>
struct ValueCopy {
    static void copy(const T& from, T& to, const CloneContext&) { to = from; }
};

template <>
struct FieldCodec<bool> : ValueCopy<bool> {
    static void read(const Json& j, bool& v, LoadContext& ctx) {
        if (!j.is_boolean()) ctx.fail("expected true or false");
        v = j.get<bool>();
    }
    static Json write(const bool& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : ValueCopy<T> {
    static void read(const Json& j, T& v, LoadContext& ctx) {
        if (!j.is_number_integer()) ctx.fail("expected a whole number");
        v = j.get<T>();
    }
    static Json write(const T& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> : ValueCopy<T> {
    static void read(const Json& j, T& v, LoadContext& ctx) {
        if (!j.is_number()) ctx.fail("expected a number");
        v = j.get<T>();
    }
    static Json write(const T& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> : ValueCopy<T> {
    static void read(const Json& j, T& v, LoadContext& ctx) {
        if (!j.is_number_integer()) ctx.fail("expected the enum's number");
        v = static_cast<T>(j.get<std::underlying_type_t<T>>());
    }
    static Json write(const T& v) { return static_cast<std::underlying_type_t<T>>(v); }
};

template <>
struct FieldCodec<std::string> : ValueCopy<std::string> {
    static void read(const Json& j, std::string& v, LoadContext& ctx) {
        if (!j.is_string()) ctx.fail("expected a text");
        v = j.get<std::string>();
    }
    static Json write(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vec2> : ValueCopy<Vec2> {
    static void read(const Json& j, Vec2& v, LoadContext& ctx);
    static Json write(const Vec2& v) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> : ValueCopy<Vec3> {
    static void read(const Json& j, Vec3& v, LoadContext& ctx);
    static Json write(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
};

/// [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> : ValueCopy<Color> {
    static void read(const Json& j, Color& v, LoadContext& ctx);
    static Json write(const Color& v) { return Json::array({v.r, v.g, v.b, v.a}); }
};

template <>
struct FieldCodec<Rect> : ValueCopy<Rect> {
    static void read(const Json& j, Rect& v, LoadContext& ctx);
    static Json write(const Rect& v) { return Json::array({v.x, v.y, v.w, v.h}); }
};

/// "#id" or "#id/Child/Path" naming an object of the same file.
template <>
struct FieldCodec<GameObject*> {
    static void read(const Json& j, GameObject*& v, LoadContext& ctx) {
        v = nullptr;
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return;
        if (!j.is_string()) ctx.fail("expected an object reference like \"#id\"");
        ctx.resolveLater(j.get<std::string>(), [&v](GameObject* o) { v = o; });
    }
    static Json write(GameObject* const& v) { return v ? Json(v->path()) : Json(nullptr); }
    static void copy(GameObject* const& from, GameObject*& to, const CloneContext& c) { to = c.remap(from); }
};

/// A component of type T on the referenced object.
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void read(const Json& j, T*& v, LoadContext& ctx) {
        v = nullptr;
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return;
        if (!j.is_string()) ctx.fail("expected a component reference like \"#id\"");
        std::string ref = j.get<std::string>();
        std::string where = ctx.where("");
        ctx.resolveLater(ref, [&v, ref, where](GameObject* o) {
            v = o->GetComponent<T>();
            if (!v) throw LoadError(where + "reference '" + ref + "' has no component of the field's type");
        });
    }
    static Json write(T* const& v) { return v ? Json(v->gameObject()->path()) : Json(nullptr); }
    static void copy(T* const& from, T*& to, const CloneContext& c) { to = static_cast<T*>(c.remap(from)); }
};

template <class T>
struct FieldCodec<std::vector<T>, std::enable_if_t<Codec<T>>> {
    static void read(const Json& j, std::vector<T>& v, LoadContext& ctx) {
        if (!j.is_array()) ctx.fail("expected a list");
        v.clear();
        v.resize(j.size());  // sized first: deferred references point into stable elements
        for (std::size_t i = 0; i < j.size(); ++i) FieldCodec<T>::read(j[i], v[i], ctx);
    }
    static Json write(const std::vector<T>& v) {
        Json out = Json::array();
        for (auto& e : v) out.push_back(FieldCodec<T>::write(e));
        return out;
    }
    static void copy(const std::vector<T>& from, std::vector<T>& to, const CloneContext& c) {
        to.clear();
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<T>::copy(from[i], to[i], c);
    }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>, std::enable_if_t<Codec<T>>> {
    static void read(const Json& j, std::array<T, N>& v, LoadContext& ctx) {
        if (!j.is_array() || j.size() != N) ctx.fail("expected a list of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i) FieldCodec<T>::read(j[i], v[i], ctx);
    }
    static Json write(const std::array<T, N>& v) {
        Json out = Json::array();
        for (auto& e : v) out.push_back(FieldCodec<T>::write(e));
        return out;
    }
    static void copy(const std::array<T, N>& from, std::array<T, N>& to, const CloneContext& c) {
        for (std::size_t i = 0; i < N; ++i) FieldCodec<T>::copy(from[i], to[i], c);
    }
};

template <class T>
inline constexpr bool IsSharedPtr = false;
template <class T>
inline constexpr bool IsSharedPtr<std::shared_ptr<T>> = true;
template <class T>
inline constexpr bool IsList = false;
template <class T>
inline constexpr bool IsList<std::vector<T>> = true;
template <class T, std::size_t N>
inline constexpr bool IsList<std::array<T, N>> = true;

/// Whether a required field of this type holds a value: a reference or an asset is set, a text is
/// not empty, a list is not empty and holds only set values. Numbers and flags always hold one.
template <class T>
bool hasValue(const T& v) {
    if constexpr (std::is_pointer_v<T>)
        return v != nullptr;
    else if constexpr (std::is_same_v<T, std::string>)
        return !v.empty();
    else if constexpr (IsList<T>)
        return !v.empty() && std::all_of(v.begin(), v.end(), [](auto& e) { return hasValue(e); });
    else if constexpr (IsSharedPtr<T>)
        return v != nullptr;
    else
        return true;
}

/// Fields that point at other objects of the world: object and component pointers, and lists of them.
template <class T>
inline constexpr bool IsReference = std::is_same_v<T, GameObject*> ||
                                    (std::is_pointer_v<T> && std::is_base_of_v<Component, std::remove_pointer_t<T>>);
template <class T>
inline constexpr bool IsReference<std::vector<T>> = IsReference<T>;
template <class T, std::size_t N>
inline constexpr bool IsReference<std::array<T, N>> = IsReference<T>;

/// What a reference field points at, each object or component (as `Component*`) once per slot.
template <class T>
void referenceTargets(const T& v, std::vector<const void*>& out) {
    if constexpr (IsList<T>) {
        for (auto& e : v) referenceTargets(e, out);
    } else if constexpr (std::is_same_v<T, GameObject*>) {
        if (v) out.push_back(v);
    } else {
        if (v) out.push_back(static_cast<const Component*>(v));
    }
}

/// Base of loadable assets (sprites, clips, fonts): resources cache them by path.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& resourcePath() const { return resourcePath_; }
    void setResourcePath(std::string p) { resourcePath_ = std::move(p); }

private:
    std::string resourcePath_;
};

using AssetLoader = std::shared_ptr<Asset> (*)(Resources&, const std::string&);
/// Loads (or takes from the cache) an asset for a field; logs a missing one with file, object and field.
std::shared_ptr<Asset> loadAssetForField(LoadContext& ctx, const std::type_info& type, const std::string& path,
                                         AssetLoader load);
template <class T>
std::shared_ptr<T> loadAssetForField(const std::string& path, LoadContext& ctx) {
    return std::static_pointer_cast<T>(loadAssetForField(ctx, typeid(T), path, [](Resources& r, const std::string& p) {
        return std::static_pointer_cast<Asset>(T::loadAsset(r, p));
    }));
}

/// An asset field holds a shared pointer and is written as its resource path.
template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static void read(const Json& j, std::shared_ptr<T>& v, LoadContext& ctx) {
        v.reset();
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return;
        if (!j.is_string()) ctx.fail("expected an asset path");
        v = loadAssetForField<T>(j.get<std::string>(), ctx);
    }
    static Json write(const std::shared_ptr<T>& v) { return v ? Json(v->resourcePath()) : Json(nullptr); }
    static void copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const CloneContext&) { to = from; }
};

}  // namespace eng
