#pragma once
// The consent-preferences button: shown only where the platform requires a way back to the privacy
// options; pressing it opens them (once at a time) and forwards the new choice.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/life_token.h"
#include "engine/data/fields.h"

namespace ov {

class ConsentPreferencesButton : public eng::Component {
public:
    eng::GameObject* buttonParent = nullptr;
    bool isLoading = false;

    static void fields(eng::Fields<ConsentPreferencesButton> f);

    void Start() override;
    void OpenSettings();

private:
    eng::LifeToken life_;
};

}  // namespace ov
