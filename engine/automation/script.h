#pragma once
// The automation mode: a script of player actions and checks, one command a line, '#' comments.
// The commands live in one table in script.cpp (scriptHelp() lists them). Coordinates are reference
// screen pixels (1080x1920, origin top-left).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/json.h"

namespace eng {

class World;

/// Every command with its arguments and what it does, one line each.
std::string scriptHelp();

struct ScriptCommand {
    int line = 0;
    std::string verb;  // "wait", "tap", "expect scene", "set internet", ...
    std::vector<std::string> args;
};

/// Parses a script; on a bad line returns nullopt with "line N: why" in `error`.
std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, std::string* error);

/// What the runner needs from the application beyond the world itself. A hook left empty makes its
/// commands fail with a clear message.
struct AutomationHooks {
    std::function<void()> frame;  // one fixed-step frame: step the world and draw it
    std::function<std::optional<Vec2>(const std::string& name, std::string* why)> findButton;
    std::function<bool(const std::string& file, std::string* why)> screenshot;
    std::function<void(bool)> setInternet;
    std::function<void(int)> setMemory;
    std::function<void(Json&)> extendDump;
};

class ScriptRunner {
public:
    ScriptRunner(World& world, AutomationHooks hooks, float frameSeconds = 1.0f / 60.0f);
    /// Runs every command; stops at the first failure with "line N: why" in `error`.
    bool run(const std::vector<ScriptCommand>& script, std::string* error);
    /// Writes the state dump: scene, time, active objects, preferences and hook extras.
    Json dump() const;

    // What the commands work with.
    World& world() { return world_; }
    const AutomationHooks& hooks() const { return hooks_; }
    float frameSeconds() const { return frameSeconds_; }
    void frames(int n);

private:
    bool execute(const ScriptCommand& c, std::string* why);
    World& world_;
    AutomationHooks hooks_;
    float frameSeconds_;
};

}  // namespace eng
