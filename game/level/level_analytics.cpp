/*
 * Turns each level moment into three reports and a rating into two. The level methods just name
 * the moment; send reads level index and mode from GameData at that instant and passes them to
 * each service. A caller therefore has to report a moment before it changes SelectedLevel or
 * SelectedMode, or the event is booked on the wrong level.
 */
#include "game/level/level_analytics.h"

#include <string>

#include "game/data/game_data.h"
#include "monetization/sdk/monetization_services.h"
#include "monetization/sdk/outside_services.h"

namespace glowcare {
namespace {

enum class Moment { Start, Complete, Fail, Retry, Skip };

// These words go out as the Firebase event name and as the fan-out's Status, so rewording one
// starts a new series in the reports.
const char* statusName(Moment m) {
    switch (m) {
        case Moment::Start:
            return "Start";
        case Moment::Complete:
            return "Complete";
        case Moment::Fail:
            return "Fail";
        case Moment::Retry:
            return "Retry";
        case Moment::Skip:
            return "Skip";
    }
    return "";
}

// Retry and Skip would map to Fail here, but sendGameAnalytics calls this for Start, Complete and
// Fail alone.
ov::GAProgressionStatus progressionStatus(Moment m) {
    switch (m) {
        case Moment::Start:
            return ov::GAProgressionStatus::Start;
        case Moment::Complete:
            return ov::GAProgressionStatus::Complete;
        default:
            return ov::GAProgressionStatus::Fail;
    }
}

void sendGameAnalytics(Moment m, GameModes mode, const std::string& level) {
    auto& ga = ov::OutsideServices::gameAnalytics();
    switch (m) {
        case Moment::Start:
        case Moment::Complete:
        case Moment::Fail:
            // Completing index 3 sends the progression event Complete with "Level_3" in Skincare,
            // and the design event "Sorting Complete Level_3" in Sorting.
            if (mode == GameModes::Skincare)
                ga.NewProgressionEvent(progressionStatus(m), level);
            else
                ga.NewDesignEvent(std::string("Sorting ") + statusName(m) + " " + level);
            return;
        // A retry names the Sorting mode whichever mode was played.
        case Moment::Retry:
            ga.NewDesignEvent("Sorting Retry " + level);
            return;
        case Moment::Skip:
            ga.NewDesignEvent("Skip " + level);
            return;
    }
}

void send(Moment m) {
    GameData& data = GameData::Instance();
    const int n = data.SelectedLevel;
    const GameModes mode = data.SelectedMode;
    sendGameAnalytics(m, mode, "Level_" + std::to_string(n));
    ov::MonetizationServices::Analytics::SendEvent(
        "Progression",
        ov::BoxedMap{{"Mode", ov::Boxed::ofEnum(mode, mode == GameModes::Sorting ? "Sorting" : "Skincare")},
                     {"Level_", n},
                     {"Status", statusName(m)}});
    // The mode is not sent here, so the same index played in either mode gives the same Firebase
    // event.
    ov::OutsideServices::firebaseAnalytics().LogEvent(statusName(m), {{"Level", std::int64_t{n}}});
}

}  // namespace

void LevelAnalytics::LevelStart() { send(Moment::Start); }
void LevelAnalytics::LevelComplete() { send(Moment::Complete); }
void LevelAnalytics::LevelFail() { send(Moment::Fail); }
void LevelAnalytics::LevelRetry() { send(Moment::Retry); }
void LevelAnalytics::LevelSkip() { send(Moment::Skip); }

// Goes past send, as a rating belongs to no level. GameAnalytics gets the stars inside the event
// name, Firebase as a parameter.
void LevelAnalytics::RatingSent(int stars) {
    ov::OutsideServices::gameAnalytics().NewDesignEvent("App_Store_Rating: Rating: " + std::to_string(stars));
    ov::OutsideServices::firebaseAnalytics().LogEvent("App_Store_Rating", {{"Rating", std::int64_t{stars}}});
}

}  // namespace glowcare
