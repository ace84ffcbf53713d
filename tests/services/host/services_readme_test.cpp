#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/data/record_io.h"
#include "services/host/services_config.h"

namespace {

/// The names in the first column of the README's configuration table; a row may name several.
std::set<std::string> documentedFields() {
    std::ifstream in(std::string(GLOWCARE_TEST_DATA) + "/../../services/README.md");
    std::string line;
    bool inConfiguration = false;
    std::set<std::string> names;
    while (std::getline(in, line)) {
        if (line.starts_with("## ")) inConfiguration = line.starts_with("## Configuration");
        if (!inConfiguration || !line.starts_with("| `")) continue;
        std::string firstColumn = line.substr(1, line.find(" |", 1));
        static const std::regex name("`([A-Za-z.]+)`");
        for (std::sregex_iterator it(firstColumn.begin(), firstColumn.end(), name), end; it != end; ++it)
            names.insert((*it)[1]);
    }
    return names;
}

/// "admob.banner.loadLatency" as the README writes it for every format: "admob.FORMAT.loadLatency".
std::string asFormatPattern(const std::string& key) {
    for (const char* network : {"admob.", "max."}) {
        if (!key.starts_with(network)) continue;
        auto second = key.find('.', std::string(network).size());
        if (second != std::string::npos) return network + std::string("FORMAT") + key.substr(second);
    }
    return key;
}

// The README's field list and the field table the file is read with name the same fields.
TEST(ServicesReadmeTest, ListsExactlyTheFieldsOfTheTable) {
    const std::set<std::string> documented = documentedFields();
    ASSERT_FALSE(documented.empty()) << "the configuration table was not found in services/README.md";
    std::set<std::string> covered;
    for (const std::string& key : eng::fieldKeys(eng::recordTable<services::ServicesConfig>())) {
        const std::string pattern = asFormatPattern(key);
        bool listed = documented.count(key) || documented.count(pattern);
        EXPECT_TRUE(listed) << "'" << key << "' is read but services/README.md does not list it";
        covered.insert(key);
        covered.insert(pattern);
    }
    for (const std::string& name : documented)
        EXPECT_TRUE(covered.count(name)) << "services/README.md lists '" << name << "' but the file has no such field";
}

}  // namespace
