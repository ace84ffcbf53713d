/*
 * Reads the address of a store page from a configuration record and passes addresses on to the
 * platform's opener. Neither function throws its own errors: load() logs and returns links left at
 * their defaults, openStoreLink() logs and returns false.
 */
#include "game/shell/store_links.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "engine/platform/web_address.h"
#include "monetization/sdk/outside_services.h"

namespace glowcare {

StoreLinks StoreLinks::load() {
    StoreLinks links;
    auto record = eng::world().require<eng::Resources>().json(kPath);
    if (!record) return links;  // the loader has logged why
    auto url = record->find("MoreGamesUrl");
    // The end check has to come first, because the iterator of a missing key must not be
    // dereferenced.
    if (url == record->end() || !url->is_string()) {
        eng::Log::error(std::string("configuration ") + kPath + ": \"MoreGamesUrl\" must be a text");
        return links;
    }
    links.MoreGamesUrl = url->get<std::string>();
    return links;
}

bool openStoreLink(const std::string& url) {
    if (!eng::isWebAddress(url)) {
        eng::Log::error("store link '" + url + "' not opened: only http and https addresses are");
        return false;
    }
    std::string error;
    if (!ov::OutsideServices::urlOpener().openUrl(url, &error)) {
        eng::Log::error("store link '" + url + "' not opened: " + error);
        return false;
    }
    return true;
}

}  // namespace glowcare
