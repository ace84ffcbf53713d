#pragma once
// Parsing JSON that comes from outside the build (files, remote values): nesting is bounded, because
// the JSON values copy and write themselves recursively and a deep enough text overflows the stack.
#include <string>
#include <string_view>

#include "engine/data/json.h"

namespace eng {

/// Far deeper than any file of ours (a scene's object tree nests a few levels).
inline constexpr int kMaxJsonDepth = 256;

/// The parsed value, or a discarded one with the reason in `error` ("not valid JSON" or "nested deeper
/// than 256 levels"). `comments` lets `//` and `/* */` comments through.
template <class J>
J parseJsonLimited(std::string_view text, std::string& error, bool comments = false, int maxDepth = kMaxJsonDepth);

extern template Json parseJsonLimited<Json>(std::string_view, std::string&, bool, int);
extern template OrderedJson parseJsonLimited<OrderedJson>(std::string_view, std::string&, bool, int);

}  // namespace eng
