#pragma once
// Floating-point std::to_chars and std::from_chars. The browser build's standard library (libc++ 13)
// has only the integer ones; there these are written on printf and strtod with the same results
// (shortest round-trip text, fixed precision, the C locale). Elsewhere they are the standard calls.
#include <charconv>

namespace eng {

#if defined(_LIBCPP_VERSION)
std::to_chars_result toChars(char* first, char* last, double value);
std::to_chars_result toChars(char* first, char* last, float value);
std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format, int precision);
std::from_chars_result fromChars(const char* first, const char* last, double& value);
#else
template <class... A>
std::to_chars_result toChars(char* first, char* last, A... args) {
    return std::to_chars(first, last, args...);
}
inline std::from_chars_result fromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
#endif

}  // namespace eng
