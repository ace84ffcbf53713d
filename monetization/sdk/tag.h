/*
 * Names the areas of the SDK that log, and turns each tag into fixed text without allocating.
 */
#pragma once
// Log tags of the SDK, printed by name in front of every SDK log line.
namespace ov {

enum class Tag {
    SDK,
    Admob,
    Applovin,
    Consent,
    Firebase,
    Adjust,
    Appmetrica,
    GameAnalytics,
    CustomEvent,
    InAppReview,
    Dispatcher,
    AppCycle
};

// There is no default label, so compilers that check enum switches can point out a tag added
// without a name.
constexpr const char* tagName(Tag tag) {
    switch (tag) {
        case Tag::SDK:
            return "SDK";
        case Tag::Admob:
            return "Admob";
        case Tag::Applovin:
            return "Applovin";
        case Tag::Consent:
            return "Consent";
        case Tag::Firebase:
            return "Firebase";
        case Tag::Adjust:
            return "Adjust";
        case Tag::Appmetrica:
            return "Appmetrica";
        case Tag::GameAnalytics:
            return "GameAnalytics";
        case Tag::CustomEvent:
            return "CustomEvent";
        case Tag::InAppReview:
            return "InAppReview";
        case Tag::Dispatcher:
            return "Dispatcher";
        case Tag::AppCycle:
            return "AppCycle";
    }
    // Reached only by a value without a case, such as static_cast<Tag>(99); callers never get
    // null.
    return "?";
}

}  // namespace ov
