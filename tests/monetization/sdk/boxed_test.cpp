/*
 * Checks the boxed value type and its map, which carry mixed parameters to JSON and text. A box
 * remembers the exact type it was given, and a map keeps its keys in insertion order, so the JSON
 * comes out in a predictable form.
 */
#include "monetization/sdk/boxed.h"

#include <gtest/gtest.h>

namespace {

// The numbers matter: JSON carries an enum's number, so Sorting is written as 1, while the text
// form uses the name given to ofEnum.
enum class Mode { Skincare = 0, Sorting = 1 };

TEST(BoxedTest, KeepsWidthOrderAndEnumsThroughJson) {
    ov::BoxedMap inner{{"Initialized", true}};
    ov::BoxedMap map{{"Mode", ov::Boxed::ofEnum(Mode::Sorting, "Sorting")},
                     {"Level_", 3},
                     {"Big", std::int64_t{5000000000}},
                     {"Ratio", 0.15f},
                     {"Precise", 0.1},
                     {"Status", "Start"},
                     {"Nested", inner}};
    EXPECT_STREQ(map.find("Level_")->typeName(), "int");
    EXPECT_STREQ(map.find("Big")->typeName(), "long");
    EXPECT_STREQ(map.find("Ratio")->typeName(), "float");
    EXPECT_STREQ(map.find("Precise")->typeName(), "double");
    // The float has to print as 0.15, without the extra digits that widening it to double would
    // bring out.
    EXPECT_EQ(
        ov::toJson(map).dump(),
        R"({"Mode":1,"Level_":3,"Big":5000000000,"Ratio":0.15,"Precise":0.1,"Status":"Start","Nested":{"Initialized":true}})");
}

TEST(BoxedTest, SetReplacesInPlaceAndKeepsOrder) {
    ov::BoxedMap map{{"a", 1}, {"b", 2}};
    // Key "a" changes from a number to a text but stays in first place; the new key "c" goes to
    // the end.
    map.set("a", "x");
    map.set("c", 3.0);
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(ov::toJson(map).dump(), R"({"a":"x","b":2,"c":3.0})");
}

TEST(BoxedTest, ReadsJsonAsAJsonReaderDoes) {
    auto map = ov::boxedMapFromJson(eng::OrderedJson::parse(R"({"z":1,"a":2.5,"s":"t","o":{"k":false},"l":[1,2]})"));
    std::vector<std::string> keys;
    for (auto& [k, v] : map) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "s", "o", "l"}));
    // Whole numbers from JSON are boxed as 64-bit, even a small 1, so asking for an int would miss
    // them. Arrays are kept as their JSON text.
    EXPECT_NE(map.find("z")->as<std::int64_t>(), nullptr);
    EXPECT_NE(map.find("a")->as<double>(), nullptr);
    ASSERT_NE(map.find("o")->as<ov::BoxedMap>(), nullptr);
    EXPECT_EQ(*map.find("l")->as<std::string>(), "[1,2]");
}

TEST(BoxedTest, TextForms) {
    struct Case {
        ov::Boxed value;
        std::string text;
    };
    const Case cases[] = {{true, "True"},
                          {false, "False"},
                          {7, "7"},
                          {0.15f, "0.15"},
                          {1.5, "1.5"},
                          {"hi", "hi"},
                          {ov::Boxed::ofEnum(Mode::Skincare, "Skincare"), "Skincare"},
                          {ov::BoxedMap{{"a", 1}}, R"({"a":1})"},
                          {ov::Boxed(), ""}};
    for (auto& c : cases) EXPECT_EQ(ov::textOf(c.value), c.text) << c.value.typeName();
}

}  // namespace
