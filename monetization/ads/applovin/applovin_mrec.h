#pragma once
// The AppLovin MAX medium rectangle: created and auto-refreshing on the first request, shown
// whenever it loads while wanted.
#include "monetization/ads/ad_units.h"

namespace ov {

class ApplovinMRec : public MRecAdUnit {
public:
    bool isCreated = false;

    void Initialize(const std::string& id) override;
    bool HasMRec() override;
    void ShowMRec() override;
    void HideMRec() override;
    void LoadMRec() override;
    void DestroyMRec() override;
};

}  // namespace ov
