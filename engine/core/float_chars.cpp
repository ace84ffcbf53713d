/*
 * Supplies toChars and fromChars for libc++ by way of snprintf, strtof and strtod, reporting
 * through the standard to_chars and from_chars result types. Each toChars overload first builds
 * its text in local storage and then passes it to put, which copies it only if all of it fits.
 * Reading works on a terminated copy and translates the stopping place back into the caller's
 * range.
 */
#include "engine/core/float_chars.h"

#if defined(_LIBCPP_VERSION)
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace eng {
namespace {

// Writes no terminating null; the returned pointer marks the end. When the text does not fit, the
// buffer is left untouched.
std::to_chars_result put(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
}

/// Shortest text reading back as `value`: the fewest significant digits that round-trip, written
/// fixed or scientific, whichever is shorter (fixed on a tie), as std::to_chars does.
template <class F>
std::string shortest(F value) {
    // NaN has to leave early because it equals nothing, itself included, so the round-trip test
    // below could not succeed.
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    char buffer[64];
    // 17 significant digits are enough for any double and 9 for any float, so the loop finds a
    // match by its end. The precision is digits - 1 because %e puts one digit before the point.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
        // A float is read back with strtof so that the text is rounded once, straight to float,
        // and not through double.
        const F back = sizeof(F) == sizeof(float) ? static_cast<F>(std::strtof(buffer, nullptr))
                                                  : static_cast<F>(std::strtod(buffer, nullptr));
        if (back == value) break;
    }
    // buffer is "[-]d[.ddd]e[+-]xx".
    std::string text = buffer;
    const std::string sign = text[0] == '-' ? "-" : "";
    if (!sign.empty()) text.erase(0, 1);
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits = text.substr(0, e);
    if (digits.size() > 1) digits.erase(1, 1);  // the point

    std::string scientific = digits.substr(0, 1);
    if (digits.size() > 1) scientific += "." + digits.substr(1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += tail;

    std::string fixed;
    if (exponent < 0) {
        // 0.00012 has digits "12" and exponent -4, so three zeros go after the point.
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
        // 1500 has digits "15" and exponent 3, so two zeros fill it up to four places.
        fixed = digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    } else {
        // 12.5 has digits "125" and exponent 1, so the point goes after two digits.
        fixed = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
                digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
    // 100000 becomes "1e+05", which is one character shorter; 0.00012 ties with "1.2e-04" at seven
    // and stays fixed.
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

}  // namespace

std::to_chars_result toChars(char* first, char* last, double value) { return put(first, last, shortest(value)); }
std::to_chars_result toChars(char* first, char* last, float value) { return put(first, last, shortest(value)); }

std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format, int precision) {
    const char* conversion = format == std::chars_format::fixed        ? "%.*f"
                             : format == std::chars_format::scientific ? "%.*e"
                                                                       : "%.*g";
    char buffer[512];
    const int n = std::snprintf(buffer, sizeof buffer, conversion, precision, value);
    // snprintf returns the length the full text would need, so a result cut off at 512 bytes is
    // reported as too large, however much room the caller has.
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof buffer) return {last, std::errc::value_too_large};
    return put(first, last, std::string(buffer, static_cast<std::size_t>(n)));
}

std::from_chars_result fromChars(const char* first, const char* last, double& value) {
    // Only what from_chars takes: no leading space, no '+', no hexadecimal.
    const char* p = first;
    if (p != last && *p == '-') ++p;
    if (p == last || !(std::isdigit(static_cast<unsigned char>(*p)) || *p == '.' || *p == 'i' || *p == 'I' ||
                       *p == 'n' || *p == 'N'))
        return {first, std::errc::invalid_argument};
    // strtod needs a terminating null, which the caller's range need not have.
    std::string text(first, last);
    // strtod would read "0x1F" as hexadecimal. Cut down to "0", it gives 0 and stops at the 'x'.
    if (p + 1 < last && p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        text.resize(static_cast<std::size_t>(p - first) + 1);
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    // `value` is assigned only after this check, so every failure leaves it as it was.
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc{}};
}

}  // namespace eng
#endif
