/*
 * Decides by prefix and by character whether a string may pass as a web address; the host and path
 * are not parsed.
 */
#include "engine/platform/web_address.h"

#include <cctype>

namespace eng {
namespace {

bool startsWithNoCase(std::string_view s, std::string_view lowerPrefix) {
    if (s.size() < lowerPrefix.size()) return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != lowerPrefix[i]) return false;
    return true;
}

}  // namespace

bool isWebAddress(std::string_view url) {
    std::size_t schemeEnd = startsWithNoCase(url, "https://") ? 8 : startsWithNoCase(url, "http://") ? 7 : 0;
    if (schemeEnd == 0 || url.size() == schemeEnd) return false;
    // Read as unsigned, UTF-8 bytes from 0x80 up compare above the space and pass.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

}  // namespace eng
