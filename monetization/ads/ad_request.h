#pragma once
// An AdMob ad request as the SDK builds it: the request extras, in order.
#include <string>
#include <utility>
#include <vector>

namespace ov {

struct AdRequest {
    std::vector<std::pair<std::string, std::string>> Extras;
    void AddExtra(const std::string& key, const std::string& value) { Extras.emplace_back(key, value); }
};

}  // namespace ov
