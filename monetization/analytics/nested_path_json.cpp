/*
 * Builds the JSON from the last element outwards, wrapping the result so far in an object under
 * the key before it.
 */
#include "monetization/analytics/nested_path_json.h"

namespace ov {

eng::OrderedJson GetJsonFromParams(const std::vector<std::string>& parameters) {
    if (parameters.empty()) return eng::OrderedJson::object();
    if (parameters.size() == 1) return eng::OrderedJson{{parameters.front(), ""}};
    eng::OrderedJson value = parameters.back();
    // For a, b, c: i is 1, giving {"b":"c"}, then 0, giving {"a":{"b":"c"}}.
    for (std::size_t i = parameters.size() - 1; i-- > 0;) {
        eng::OrderedJson wrapper = eng::OrderedJson::object();
        wrapper[parameters[i]] = std::move(value);
        value = std::move(wrapper);
    }
    return value;
}

}  // namespace ov
