#pragma once
// How the services file stores its values, for the field tables in services_config.cpp. Each codec
// leaves the field untouched when the value is bad, so the field keeps its default.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/json.h"
#include "engine/data/load_context.h"
#include "services/host/ad_sim_config.h"

namespace services {

using TextValues = std::vector<std::pair<std::string, std::string>>;

/// A number, 0 or more: `what` names its unit in the message.
struct NonNegative {
    const char* what = "a number of seconds";
    void read(const eng::Json& j, double& v, eng::LoadContext& ctx) const;
    eng::Json write(const double& v) const { return v; }
};

/// A number no smaller than `minimum`.
struct AtLeast {
    double minimum;
    const char* what = "a number of seconds";
    void read(const eng::Json& j, double& v, eng::LoadContext& ctx) const;
    eng::Json write(const double& v) const { return v; }
};

/// As NonNegative, or null for none.
struct NonNegativeOrNull {
    const char* what = "a number of seconds";
    void read(const eng::Json& j, std::optional<double>& v, eng::LoadContext& ctx) const;
    eng::Json write(const std::optional<double>& v) const { return v ? eng::Json(*v) : eng::Json(nullptr); }
};

struct TextOrNull {
    void read(const eng::Json& j, std::optional<std::string>& v, eng::LoadContext& ctx) const;
    eng::Json write(const std::optional<std::string>& v) const { return v ? eng::Json(*v) : eng::Json(nullptr); }
};

struct ObjectOrNull {
    void read(const eng::Json& j, std::optional<eng::OrderedJson>& v, eng::LoadContext& ctx) const;
    eng::Json write(const std::optional<eng::OrderedJson>& v) const { return v ? eng::Json(*v) : eng::Json(nullptr); }
};

/// A map of texts; other JSON values are taken as their JSON text.
struct Texts {
    void read(const eng::Json& j, TextValues& v, eng::LoadContext& ctx) const;
    eng::Json write(const TextValues& v) const;
};

/// Ad load outcomes: "fill", "noFill" or {"error": "message"}, in order.
struct Outcomes {
    void read(const eng::Json& j, std::vector<AdLoadOutcome>& v, eng::LoadContext& ctx) const;
    eng::Json write(const std::vector<AdLoadOutcome>& v) const;
};

/// The file format's version: anything but 1 is logged and the file is read as version 1.
struct FormatVersion {
    void read(const eng::Json& j, int& v, eng::LoadContext& ctx) const;
    eng::Json write(const int& v) const { return v; }
};

}  // namespace services
