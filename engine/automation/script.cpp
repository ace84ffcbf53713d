#include "engine/automation/script.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/world.h"
#include "engine/data/prefs.h"
#include "engine/input/pointer.h"

namespace eng {
namespace {

struct Syntax {
    const char* verb;
    int args;  // -1: one free-text argument (the rest of the line)
};
const Syntax kSyntax[] = {
    {"wait", 1},
    {"frames", 1},
    {"tap", 2},
    {"press", 2},
    {"move", 2},
    {"release", 0},
    {"drag", 5},
    {"click", -1},
    {"screenshot", -1},
    {"dump", -1},
    {"expect scene", -1},
    {"expect active", -1},
    {"expect inactive", -1},
    {"expect pref", 2},
    {"set internet", 1},
    {"set memory", 1},
    {"focus", 1},
    {"pause", 1},
};

bool toFloat(const std::string& s, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

bool toInt(const std::string& s, int& out) {
    try {
        std::size_t used = 0;
        out = std::stoi(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

bool onOff(const std::string& s, bool& out) {
    if (s == "on")
        out = true;
    else if (s == "off")
        out = false;
    else
        return false;
    return true;
}

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, std::string* error) {
    std::vector<ScriptCommand> out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;) tokens.push_back(w);
        const Syntax* match = nullptr;
        std::size_t verbWords = 0;
        for (auto& s : kSyntax) {
            std::string verb = s.verb;
            std::size_t n = verb.find(' ') == std::string::npos ? 1 : 2;
            if (tokens.size() < n) continue;
            std::string head = n == 1 ? tokens[0] : tokens[0] + " " + tokens[1];
            if (head == verb) {
                match = &s;
                verbWords = n;
                break;
            }
        }
        if (!match) {
            if (error) *error = "line " + std::to_string(lineNo) + ": unknown command '" + tokens[0] + "'";
            return std::nullopt;
        }
        ScriptCommand cmd{lineNo, match->verb, {}};
        if (match->args < 0) {
            // The free-text argument keeps inner spaces (object names may have them).
            std::string rest = line;
            for (std::size_t i = 0; i < verbWords; ++i)
                rest = trim(rest.substr(rest.find(tokens[i]) + tokens[i].size()));
            if (rest.empty()) {
                if (error) *error = "line " + std::to_string(lineNo) + ": '" + match->verb + "' needs an argument";
                return std::nullopt;
            }
            cmd.args.push_back(rest);
        } else {
            if (tokens.size() - verbWords != static_cast<std::size_t>(match->args)) {
                if (error)
                    *error = "line " + std::to_string(lineNo) + ": '" + match->verb + "' takes " +
                             std::to_string(match->args) + " argument(s)";
                return std::nullopt;
            }
            cmd.args.assign(tokens.begin() + static_cast<std::ptrdiff_t>(verbWords), tokens.end());
        }
        out.push_back(std::move(cmd));
    }
    return out;
}

ScriptRunner::ScriptRunner(World& world, AutomationHooks hooks, float frameSeconds)
    : world_(world), hooks_(std::move(hooks)), frameSeconds_(frameSeconds) {
    if (!hooks_.frame) hooks_.frame = [this] { world_.step(frameSeconds_); };
}

void ScriptRunner::frames(int n) {
    for (int i = 0; i < n; ++i) hooks_.frame();
}

bool ScriptRunner::run(const std::vector<ScriptCommand>& script, std::string* error) {
    for (auto& c : script) {
        std::string why;
        if (!execute(c, &why)) {
            if (error) *error = "line " + std::to_string(c.line) + ": " + c.verb + ": " + why;
            return false;
        }
    }
    return true;
}

Json ScriptRunner::dump() const {
    Json d;
    d["scene"] = world_.activeScene().name();
    d["time"] = world_.clock().time;
    d["unscaledTime"] = world_.clock().unscaledTime;
    d["timeScale"] = world_.clock().timeScale;
    d["frame"] = world_.clock().frameCount;
    Json objects = Json::array();
    world_.forEachObject([&](GameObject& o) {
        if (o.activeInHierarchy()) objects.push_back(o.path());
    });
    d["objects"] = objects;
    if (auto* prefs = world_.system<Prefs>()) d["prefs"] = prefs->toJson();
    if (hooks_.extendDump) hooks_.extendDump(d);
    return d;
}

bool ScriptRunner::execute(const ScriptCommand& c, std::string* why) {
    auto& a = c.args;
    auto* pointer = world_.system<PointerDevice>();
    auto point = [&](std::size_t i, Vec2& p) {
        if (!toFloat(a[i], p.x) || !toFloat(a[i + 1], p.y)) {
            *why = "expected X Y numbers";
            return false;
        }
        return true;
    };
    auto needPointer = [&] {
        if (!pointer) *why = "this world has no pointer device";
        return pointer != nullptr;
    };
    if (c.verb == "wait") {
        float s = 0;
        if (!toFloat(a[0], s) || s < 0) return *why = "expected seconds", false;
        frames(static_cast<int>(std::lround(s / frameSeconds_)));
        return true;
    }
    if (c.verb == "frames") {
        int n = 0;
        if (!toInt(a[0], n) || n < 0) return *why = "expected a frame count", false;
        frames(n);
        return true;
    }
    if (c.verb == "tap" || c.verb == "press" || c.verb == "move") {
        Vec2 p;
        if (!point(0, p) || !needPointer()) return false;
        if (c.verb == "move")
            pointer->move(p);
        else
            pointer->press(p);
        frames(1);
        if (c.verb == "tap") {
            pointer->release();
            frames(1);
        }
        return true;
    }
    if (c.verb == "release") {
        if (!needPointer()) return false;
        pointer->release();
        frames(1);
        return true;
    }
    if (c.verb == "drag") {
        Vec2 from, to;
        float s = 0;
        if (!point(0, from) || !point(2, to) || !toFloat(a[4], s) || s < 0)
            return *why = "expected X1 Y1 X2 Y2 SECONDS", false;
        if (!needPointer()) return false;
        pointer->press(from);
        frames(1);
        int n = std::max(1, static_cast<int>(std::lround(s / frameSeconds_)));
        for (int i = 1; i <= n; ++i) {
            pointer->move(Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(n)));
            frames(1);
        }
        pointer->release();
        frames(1);
        return true;
    }
    if (c.verb == "click") {
        if (!hooks_.findButton) return *why = "no UI in this build", false;
        auto p = hooks_.findButton(a[0], why);
        if (!p || !needPointer()) return false;
        pointer->press(*p);
        frames(1);
        pointer->release();
        frames(1);
        return true;
    }
    if (c.verb == "screenshot") {
        if (!hooks_.screenshot) return *why = "no renderer in this build", false;
        return hooks_.screenshot(a[0], why);
    }
    if (c.verb == "dump") {
        std::ofstream out(a[0]);
        if (!out) return *why = "cannot write " + a[0], false;
        out << dump().dump(2) << "\n";
        return true;
    }
    if (c.verb == "expect scene") {
        if (world_.activeScene().name() == a[0]) return true;
        return *why = "active scene is '" + world_.activeScene().name() + "'", false;
    }
    if (c.verb == "expect active" || c.verb == "expect inactive") {
        GameObject* o = world_.Find(a[0], true);
        bool active = o && o->activeInHierarchy();
        bool wantActive = c.verb == "expect active";
        if (active == wantActive) return true;
        return *why = o ? (active ? "it is active" : "it is inactive") : "no object at that path", false;
    }
    if (c.verb == "expect pref") {
        auto* prefs = world_.system<Prefs>();
        if (!prefs) return *why = "no preference store", false;
        auto it = prefs->values().find(a[0]);
        if (it == prefs->values().end()) return *why = "key missing", false;
        std::string actual = std::visit(
            [](auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>)
                    return v;
                else {
                    std::ostringstream s;
                    s << v;
                    return s.str();
                }
            },
            it->second);
        if (auto* f = std::get_if<float>(&it->second)) {
            float want = 0;
            if (toFloat(a[1], want) && std::fabs(*f - want) < 1e-4f) return true;
        } else if (actual == a[1]) {
            return true;
        }
        return *why = "value is '" + actual + "'", false;
    }
    if (c.verb == "set internet" || c.verb == "focus" || c.verb == "pause") {
        bool on = false;
        if (!onOff(a[0], on)) return *why = "expected on or off", false;
        if (c.verb == "focus")
            world_.setApplicationFocus(on);
        else if (c.verb == "pause")
            world_.setApplicationPause(on);
        else if (hooks_.setInternet)
            hooks_.setInternet(on);
        else
            return *why = "no reachability service in this build", false;
        return true;
    }
    if (c.verb == "set memory") {
        int mb = 0;
        if (!toInt(a[0], mb) || mb <= 0) return *why = "expected megabytes", false;
        if (!hooks_.setMemory) return *why = "no device service in this build", false;
        hooks_.setMemory(mb);
        return true;
    }
    return *why = "not implemented", false;
}

}  // namespace eng
