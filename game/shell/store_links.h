#pragma once
// The store pages the game links to, from the configuration record "Game/StoreLinks"
// (content/resources/Game/StoreLinks.json).
#include <string>

namespace glowcare {

struct StoreLinks {
    static constexpr const char* kPath = "Game/StoreLinks";
    std::string MoreGamesUrl;  // the store's page of the developer's other games

    /// The record, or empty links (logged) when it is missing or broken.
    static StoreLinks load();
};

/// Opens a web address in the system browser or store app. Only http and https addresses are
/// opened; anything else, or a refusal, is logged and false.
bool openStoreLink(const std::string& url);

}  // namespace glowcare
