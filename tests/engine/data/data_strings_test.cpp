/*
 * Checks that the strings of a level document are gathered from nested arrays, components and
 * overrides, and that template references are followed into their own files, each of which is read
 * once however often it is used.
 */
#include "engine/data/data_strings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/test_world.h"

namespace {

TEST(DataStrings, GathersEveryStringWithThoseOfEachInstancedTemplateOnce) {
    testing_support::TestWorld tw{false};
    tw.writeContent("templates/tools/sponge.json",
                    R"({"version":1,"root":{"name":"Sponge","components":[{"type":"S","sprite":"art/sponge"}],
                        "children":[{"template":"tools/foam"}]}})");
    tw.writeContent("templates/tools/foam.json", R"({"version":1,"root":{"name":"Foam","tag":"art/foam"}})");
    auto doc = eng::Json::parse(R"({"version":1,"objects":[
        {"name":"Bg","components":[{"type":"S","sprite":"art/bg","frames":["art/f1",["art/f2"]],"count":3}]},
        {"template":"tools/sponge","overrides":{"":{"name":"Left"}}},
        {"template":"tools/sponge"},
        {"template":"tools/missing"}]})");
    std::vector<std::string> strings = eng::dataStrings(doc, tw.resources());
    // The result keeps duplicates, so the checks compare exact counts; mere presence would not
    // reveal a template that was read twice.
    auto count = [&](const std::string& s) { return std::count(strings.begin(), strings.end(), s); };
    // "tools/missing" has no file behind it: the reference itself is still listed and the
    // gathering goes on.
    for (const char* s : {"art/bg", "art/f1", "art/f2", "Left", "tools/missing"}) EXPECT_EQ(count(s), 1) << s;
    EXPECT_EQ(count("tools/sponge"), 2);  // the scene names it twice...
    EXPECT_EQ(count("art/sponge"), 1);    // ...but its own strings are read once
    EXPECT_EQ(count("art/foam"), 1);      // templates inside templates too
}

}  // namespace
