/*
 * Fills a record from a JSON asset through its field table, logging each failure and reporting it
 * as false so that the caller can use defaults.
 */
#include "monetization/sdk/configuration_loader.h"

#include "engine/core/world.h"
#include "engine/data/load_context.h"
#include "engine/data/resources.h"
#include "monetization/sdk/logger_service.h"

namespace ov {
namespace detail {

// The record is untyped here, so it must be of the type the table describes. A read that fails
// midway may leave some members overwritten; LoadConfiguration therefore passes a spare object and
// copies it only on true.
bool readConfigurationInto(const std::string& resourcePath, const eng::FieldTable& table, void* record) {
    // "Configurations/AdjustToken" becomes "resources/Configurations/AdjustToken.json".
    const std::string file = "resources/" + resourcePath + ".json";
    std::string error;
    // Read by file, not as a record, so a missing or broken asset is logged once, here.
    auto json = eng::World::current().require<eng::Resources>().jsonFile(file, &error);
    if (!json) {
        Message::LogError(Tag::SDK, "Configuration '" + resourcePath +
                                        "' is missing or not valid JSON; using its defaults (" + error + ")");
        return false;
    }
    if (!json->is_object()) {
        Message::LogError(Tag::SDK, "Configuration '" + resourcePath + "' is not a JSON object; using its defaults");
        return false;
    }
    eng::LoadContext ctx(file, nullptr, nullptr);
    try {
        table.read(record, *json, ctx, {"version"});
    } catch (const eng::LoadError& e) {
        Message::LogError(Tag::SDK, std::string("Configuration not loaded, using its defaults: ") + e.what());
        return false;
    }
    return true;
}

}  // namespace detail
}  // namespace ov
