#pragma once
// A string array read as a path: all elements but the last are nested object keys and the last is
// the innermost string value; a single element gives {element: ""}. Every element is escaped, so
// quotes and backslashes in it stay text.
#include <string>
#include <vector>

#include "engine/data/json.h"

namespace ov {

/// An empty path gives an empty object.
eng::OrderedJson GetJsonFromParams(const std::vector<std::string>& parameters);

}  // namespace ov
