#pragma once
#include <nlohmann/json.hpp>

namespace eng {
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
}  // namespace eng
