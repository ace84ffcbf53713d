/*
 * Checks a JSON reader that limits nesting, so that deep input ends in an error instead of
 * exhausting the stack. A failed parse returns a discarded value and fills the error string; a
 * successful one leaves the string empty and matches the library's own result.
 */
#include "engine/data/json_limits.h"

#include <gtest/gtest.h>

namespace {

// Wraps a 1 in the given number of levels: nested(2, "[", "]") is "[[1]]".
std::string nested(int depth, const char* open, const char* close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += "1";
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(JsonLimitsTest, DeepInputIsRefusedWithoutOverflowingTheStack) {
    struct Case {
        std::string text;
        const char* error;  // nullptr: parsed
    };
    // 256 levels are the most that pass and 257 the fewest that fail. Truncated input and text
    // after the value share one message.
    const Case cases[] = {
        {nested(100000, "[", "]"), "nested deeper than 256 levels"},
        {nested(100000, "{\"a\":", "}"), "nested deeper than 256 levels"},
        {nested(257, "[", "]"), "nested deeper than 256 levels"},
        {nested(256, "[", "]"), nullptr},
        {nested(255, "{\"a\":", "}"), nullptr},
        {"{\"a\": [1, 2", "not valid JSON"},
        {"{} trailing", "not valid JSON"},
    };
    for (const Case& c : cases) {
        std::string error;
        eng::OrderedJson parsed = eng::parseJsonLimited<eng::OrderedJson>(c.text, error);
        EXPECT_EQ(parsed.is_discarded(), c.error != nullptr) << c.text.substr(0, 40);
        EXPECT_EQ(error, c.error ? c.error : "") << c.text.substr(0, 40);
    }
}

TEST(JsonLimitsTest, ParsedValuesMatchTheLibrarysAndCommentsPassOnlyWhenAsked) {
    const std::string text = R"({"b": [1, 2.5, "x", null, true], "a": {"c": {}}})";
    std::string error;
    EXPECT_EQ(eng::parseJsonLimited<eng::Json>(text, error), eng::Json::parse(text));
    EXPECT_EQ(eng::parseJsonLimited<eng::OrderedJson>(text, error).dump(), eng::OrderedJson::parse(text).dump());
    const std::string commented = "{ // why\n \"a\": 1 /* and */ }";
    EXPECT_TRUE(eng::parseJsonLimited<eng::Json>(commented, error).is_discarded());
    // The refused parse above left its message here; it has to go before the check that success
    // adds none.
    error.clear();
    EXPECT_EQ(eng::parseJsonLimited<eng::Json>(commented, error, true), eng::Json({{"a", 1}}));
    EXPECT_EQ(error, "");
}

}  // namespace
