/*
 * Walks a JSON document depth-first and gathers its string values, following template references
 * into further files through one shared Collector.
 */
#include "engine/data/data_strings.h"

#include <unordered_set>

#include "engine/data/resources.h"

namespace eng {
namespace {

struct Collector {
    Resources& resources;
    std::vector<std::string> strings;
    std::unordered_set<std::string> templates;

    void walk(const Json& j) {
        if (j.is_string()) {
            strings.push_back(j.get<std::string>());
        } else if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (it.key() == "template" && it->is_string()) instance(it->get<std::string>());
                walk(*it);
            }
        } else if (j.is_array()) {
            for (const Json& item : j) walk(item);
        }
    }

    void instance(const std::string& path) {
        // Marking the path before its file is read ends the recursion when templates refer to each
        // other in a cycle: A, B, A stops at the second A.
        if (!templates.insert(path).second) return;
        if (auto doc = resources.jsonFile("templates/" + path + ".json")) walk(*doc);
    }
};

}  // namespace

std::vector<std::string> dataStrings(const Json& doc, Resources& resources) {
    Collector c{resources, {}, {}};
    c.walk(doc);
    return std::move(c.strings);
}

}  // namespace eng
