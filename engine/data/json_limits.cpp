/*
 * Parses JSON text into a tree while counting open arrays and objects, so that over-deep input is
 * refused during the parse and not after the tree exists. The parser reports each start and end to
 * the builder, which either passes it on to the library's tree builder or returns false to stop.
 */
#include "engine/data/json_limits.h"

namespace eng {
namespace {

/// The library's own tree builder, stopped at the first array or object past the limit.
template <class J>
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<J> {
    using Base = nlohmann::detail::json_sax_dom_parser<J>;

public:
    // With false the base reports a syntax error through its return value instead of throwing.
    DepthLimitedBuilder(J& root, int maxDepth) : Base(root, false), maxDepth_(maxDepth) {}
    bool start_object(std::size_t size) { return enter() && Base::start_object(size); }
    bool end_object() {
        --depth_;
        return Base::end_object();
    }
    bool start_array(std::size_t size) { return enter() && Base::start_array(size); }
    bool end_array() {
        --depth_;
        return Base::end_array();
    }
    bool tooDeep() const { return tooDeep_; }

private:
    bool enter() {
        // Counting comes before the test: with a limit of 2, "[[" passes and a third "[" stops the
        // parse.
        if (++depth_ <= maxDepth_) return true;
        tooDeep_ = true;
        return false;
    }
    int maxDepth_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

}  // namespace

template <class J>
J parseJsonLimited(std::string_view text, std::string& error, bool comments, int maxDepth) {
    J root;
    DepthLimitedBuilder<J> builder(root, maxDepth);
    if (J::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true, comments)) return root;
    error = builder.tooDeep() ? "nested deeper than " + std::to_string(maxDepth) + " levels" : "not valid JSON";
    return J(J::value_t::discarded);
}

template Json parseJsonLimited<Json>(std::string_view, std::string&, bool, int);
template OrderedJson parseJsonLimited<OrderedJson>(std::string_view, std::string&, bool, int);

}  // namespace eng
