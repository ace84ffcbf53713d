/*
 * Pairs a setting's value with its source and maps C++ types to the codes used for reads, so a
 * templated read can be passed on as an untyped one.
 */
#pragma once
// A typed remote setting and where its value came from.
#include <cstdint>
#include <string>
#include <type_traits>

namespace ov {

/// Mirrors the remote service's value source.
enum class FetchSource { StaticValue = 0, RemoteValue = 1, DefaultValue = 2 };

// The final "?" answers for numbers outside the enum, which a cast from the client's source could
// produce.
constexpr const char* fetchSourceName(FetchSource s) {
    switch (s) {
        case FetchSource::StaticValue:
            return "StaticValue";
        case FetchSource::RemoteValue:
            return "RemoteValue";
        case FetchSource::DefaultValue:
            return "DefaultValue";
    }
    return "?";
}

template <class T>
struct RemoteValue {
    // The braces zero numbers and bools, so a default-made value is never indeterminate.
    T Value{};
    FetchSource Source = FetchSource::StaticValue;
    RemoteValue() = default;
    RemoteValue(T value, FetchSource source) : Value(std::move(value)), Source(source) {}
};

/// The type codes a remote read can be asked for.
enum class TypeCode { Boolean, Int32, Int64, Single, Double, String };

// Types must match exactly: unsigned or const char* does not compile. The assertion depends on T,
// so it fires only when an unsupported type is really used.
template <class T>
constexpr TypeCode typeCodeOf() {
    if constexpr (std::is_same_v<T, bool>)
        return TypeCode::Boolean;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return TypeCode::Int32;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return TypeCode::Int64;
    else if constexpr (std::is_same_v<T, float>)
        return TypeCode::Single;
    else if constexpr (std::is_same_v<T, double>)
        return TypeCode::Double;
    else if constexpr (std::is_same_v<T, std::string>)
        return TypeCode::String;
    else
        static_assert(sizeof(T) == 0, "remote values are bool, int32, int64, float, double or string");
}

}  // namespace ov
