#pragma once
// Every string a scene or template file holds, with those of the templates it instances: what the
// resources' prefetchers look through before the file is built.
#include <string>
#include <vector>

#include "engine/data/json.h"

namespace eng {

class Resources;

/// Depth-first, each instanced template ("template": "PATH") read once; unreadable ones are skipped
/// here and reported by the build itself.
std::vector<std::string> dataStrings(const Json& doc, Resources& resources);

}  // namespace eng
