#pragma once
// What counts as a web address wherever one is handed to the system's opener.
#include <string_view>

namespace eng {

/// An absolute http or https address (the scheme in any case) without spaces or control characters.
bool isWebAddress(std::string_view url);

}  // namespace eng
