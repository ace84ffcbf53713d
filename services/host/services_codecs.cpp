/*
 * Converts single values of the services file to config fields and back. A read that can refuse a
 * value checks the JSON first and assigns last. After ctx.fail the code runs straight on towards
 * the assignment, so it relies on fail to leave the function, which is what keeps the old value in
 * place.
 */
#include "services/host/services_codecs.h"

#include <sstream>

#include "engine/core/log.h"

namespace services {

void NonNegative::read(const eng::Json& j, double& v, eng::LoadContext& ctx) const { AtLeast{0, what}.read(j, v, ctx); }

void AtLeast::read(const eng::Json& j, double& v, eng::LoadContext& ctx) const {
    // The type is tested first because get<double> throws on a text. With a minimum of 5 and the
    // default wording, -1 gives "expected a number of seconds, 5 or more".
    if (!j.is_number() || j.get<double>() < minimum) {
        std::ostringstream expected;
        expected << "expected " << what << ", " << minimum << " or more";
        ctx.fail(expected.str());
    }
    v = j.get<double>();
}

void NonNegativeOrNull::read(const eng::Json& j, std::optional<double>& v, eng::LoadContext& ctx) const {
    if (j.is_null()) {
        v.reset();
        return;
    }
    // Read into a local, as v may hold no double to fill; v changes only once the value has
    // passed.
    double value = 0;
    NonNegative{what}.read(j, value, ctx);
    v = value;
}

void TextOrNull::read(const eng::Json& j, std::optional<std::string>& v, eng::LoadContext& ctx) const {
    if (j.is_null())
        v.reset();
    else if (j.is_string())
        v = j.get<std::string>();
    else
        ctx.fail("expected a text or null");
}

void ObjectOrNull::read(const eng::Json& j, std::optional<eng::OrderedJson>& v, eng::LoadContext& ctx) const {
    if (j.is_null())
        v.reset();
    else if (j.is_object())
        v = eng::OrderedJson(j);
    else
        ctx.fail("expected an object or null");
}

void Texts::read(const eng::Json& j, TextValues& v, eng::LoadContext& ctx) const {
    if (!j.is_object()) ctx.fail("expected an object of texts");
    v.clear();
    // A text is stored without quotes and anything else as its JSON: 5 becomes "5" and true
    // becomes "true". Writing gives texts back, so a number does not return as a number.
    for (auto it = j.begin(); it != j.end(); ++it)
        v.emplace_back(it.key(), it.value().is_string() ? it.value().get<std::string>() : it.value().dump());
}

eng::Json Texts::write(const TextValues& v) const {
    eng::Json out = eng::Json::object();
    for (auto& [key, text] : v) out[key] = text;
    return out;
}

void Outcomes::read(const eng::Json& j, std::vector<AdLoadOutcome>& v, eng::LoadContext& ctx) const {
    // Collected aside, so one bad item leaves the earlier list whole.
    std::vector<AdLoadOutcome> read;
    if (j.is_array())
        for (auto& item : j) {
            if (item == "fill")
                read.push_back({AdLoadOutcome::Kind::Fill, ""});
            else if (item == "noFill")
                read.push_back({AdLoadOutcome::Kind::NoFill, ""});
            else if (item.is_object() && item.size() == 1 && item.contains("error") && item["error"].is_string())
                read.push_back({AdLoadOutcome::Kind::Error, item["error"].get<std::string>()});
            else
                ctx.fail("expected \"fill\", \"noFill\" or {\"error\": \"message\"} in the list");
        }
    // Catches both an empty list and a value that is no list, since nothing is collected for
    // either.
    if (read.empty()) ctx.fail("expected a list of one or more outcomes");
    v = std::move(read);
}

eng::Json Outcomes::write(const std::vector<AdLoadOutcome>& v) const {
    eng::Json out = eng::Json::array();
    for (auto& o : v) switch (o.kind) {
            case AdLoadOutcome::Kind::Fill:
                out.push_back("fill");
                break;
            case AdLoadOutcome::Kind::NoFill:
                out.push_back("noFill");
                break;
            case AdLoadOutcome::Kind::Error:
                out.push_back({{"error", o.message}});
                break;
        }
    return out;
}

void FormatVersion::read(const eng::Json& j, int& v, eng::LoadContext& ctx) const {
    if (j != 1) eng::Log::warning(ctx.file() + ": version " + j.dump() + " is not 1; reading it as version 1");
    // The file's number is dropped, so a later write gives 1.
    v = 1;
}

}  // namespace services
