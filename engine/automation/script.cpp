/*
 * Turns script text into a list of commands and plays them against a World. parseScript matches a
 * line to a row of kCommands and checks the argument count there; ScriptRunner::run later finds
 * the row again by its verb and calls its function. A row function acts on the world, its pointer
 * device or a hook, runs frames where time has to pass, and reports failure by returning false
 * with the reason in `why`. Because the count is checked at parse time, row functions index their
 * arguments directly, so commands built by hand must have the right number.
 */
#include "engine/automation/script.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/core/world.h"
#include "engine/data/prefs.h"
#include "engine/input/pointer.h"
#include "engine/ui/text.h"

namespace eng {
namespace {

// std::stof stops at the first character it cannot use, so comparing `used` with the length
// rejects "1.5x". It also accepts "nan" and "inf", which isfinite turns away, and throws on no
// number or overflow. `out` may already be changed when this returns false.
bool toFloat(const std::string& s, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// "2.5" is refused rather than cut to 2: stoi uses one character of three. Values outside the int
// range throw and end up as false.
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

// '\r' is in the set because getline leaves it at the end of lines with Windows endings.
std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    // With nothing but blanks, `b` is npos and the substr below would throw.
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

using Args = std::vector<std::string>;

/// One automation command: how it is written, what it does, and the code that does it. Adding a
/// command is adding a row to kCommands.
struct Command {
    const char* verb;       // one or two words: "wait", "expect scene"
    // For other rows, the exact number of blank-separated words after the verb.
    int args;               // kFreeText: one argument, the rest of the line
    const char* arguments;  // as the help shows them
    const char* help;
    // Returns false after setting `why`, which the rows write through without a null check.
    bool (*run)(ScriptRunner& runner, const Args& args, std::string* why);
};
// Negative, so it cannot be mistaken for a real argument count.
constexpr int kFreeText = -1;

/// The longest stretch of time one command may advance: a day of frames. Far longer spans are
/// typing mistakes, and past the int range the frame count would overflow.
constexpr float kMaxSeconds = 24 * 60 * 60;

/// `text` as seconds (0 .. kMaxSeconds) in whole frames of `frameSeconds`.
bool framesOf(const std::string& text, float frameSeconds, int& frames, std::string* why) {
    float s = 0;
    // The comma expression stores the message and then yields false, which is what gets returned.
    // The same form is used throughout the command functions.
    if (!toFloat(text, s) || s < 0) return *why = "expected seconds, 0 or more", false;
    if (s > kMaxSeconds)
        return *why = "at most " + std::to_string(static_cast<int>(kMaxSeconds)) + " seconds (got " + text + ")", false;
    // Rounds to the nearest frame: at 1/60 s a step, 0.5 gives 30, 0.02 gives 1 and 0.001 gives 0.
    // The cap above keeps the count at 5,184,000 for that step, well inside int.
    frames = static_cast<int>(std::lround(s / frameSeconds));
    return true;
}

// Reads two neighbouring arguments starting at `i`; drag uses 0 and 2 for its two ends. The caller
// guarantees that a[i + 1] exists.
bool point(const Args& a, std::size_t i, Vec2& p) { return toFloat(a[i], p.x) && toFloat(a[i + 1], p.y); }

PointerDevice* pointerOf(ScriptRunner& r, std::string* why) {
    auto* pointer = r.world().system<PointerDevice>();
    if (!pointer) *why = "this world has no pointer device";
    return pointer;
}

/// Presses at `at` for one frame, then releases for one frame.
void tapAt(ScriptRunner& r, PointerDevice& pointer, Vec2 at) {
    // A frame runs between press and release so that the two do not fall into the same frame.
    pointer.press(at);
    r.frames(1);
    pointer.release();
    r.frames(1);
}

/// A pointer sample at X Y, applied in one frame.
bool pointerSample(ScriptRunner& r, const Args& a, std::string* why, PointerSample::Kind kind) {
    Vec2 p;
    // Both the numbers and the device are checked before the sample goes in, so a failing command
    // leaves the pointer alone and advances no frame.
    if (!point(a, 0, p)) return *why = "expected X Y numbers", false;
    auto* pointer = pointerOf(r, why);
    if (!pointer) return false;
    pointer->inject({kind, p});
    r.frames(1);
    return true;
}

bool expectActive(ScriptRunner& r, const std::string& path, bool wantActive, std::string* why) {
    // A missing object counts as inactive, so it satisfies "expect inactive". The "no object"
    // message can therefore only appear when an active one was wanted.
    GameObject* o = r.world().Find(path, true);
    bool active = o && o->activeInHierarchy();
    if (active == wantActive) return true;
    return *why = o ? (active ? "it is active" : "it is inactive") : "no object at that path", false;
}

std::string prefText(const Prefs::Value& value) {
    // Strings pass through unchanged; other types go through a stream at its default six
    // significant digits, so 0.1234567 reads as 0.123457. That loss is why "expect pref" does not
    // compare floats by this text.
    return std::visit(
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
        value);
}

/// An on|off argument handed to `apply`.
bool onOffArg(const Args& a, std::string* why, const std::function<void(bool)>& apply) {
    // `apply` runs only after the word has been accepted, so a typing mistake changes nothing.
    bool on = false;
    if (!onOff(a[0], on)) return *why = "expected on or off", false;
    apply(on);
    return true;
}

// Row order matters twice: scriptHelp prints in it, and parseScript takes the first match. A
// one-word verb that is also the first word of a two-word verb would have to stand after it, or it
// would hide the longer one. Verbs may have at most two words, as wordsOf tells apart just one and
// two.
const Command kCommands[] = {
    {"wait", 1, "SECONDS", "advance frames at the fixed 60 Hz step",
     [](ScriptRunner& r, const Args& a, std::string* why) {
         int n = 0;
         if (!framesOf(a[0], r.frameSeconds(), n, why)) return false;
         r.frames(n);
         return true;
     }},
    {"frames", 1, "N", "advance N frames",
     [](ScriptRunner& r, const Args& a, std::string* why) {
         int n = 0;
         if (!toInt(a[0], n) || n < 0) return *why = "expected a frame count", false;
         r.frames(n);
         return true;
     }},
    {"tap", 2, "X Y", "press and release at a point, a frame each",
     [](ScriptRunner& r, const Args& a, std::string* why) {
         if (!pointerSample(r, a, why, PointerSample::Kind::Press)) return false;
         // No null check is needed: pointerSample has just succeeded, which it does only when the
         // world has a pointer device.
         r.world().system<PointerDevice>()->release();
         r.frames(1);
         return true;
     }},
    {"press", 2, "X Y", "press at a point and hold",
     [](ScriptRunner& r, const Args& a, std::string* why) {
         return pointerSample(r, a, why, PointerSample::Kind::Press);
     }},
    {"move", 2, "X Y", "move the pointer to a point",
     [](ScriptRunner& r, const Args& a, std::string* why) {
         return pointerSample(r, a, why, PointerSample::Kind::Move);
     }},
    {"release", 0, "", "let go where the pointer is",
     [](ScriptRunner& r, const Args&, std::string* why) {
         auto* pointer = pointerOf(r, why);
         if (!pointer) return false;
         pointer->release();
         r.frames(1);
         return true;
     }},
    {"drag", 5, "X1 Y1 X2 Y2 SECONDS", "press, move in a straight line for SECONDS, release",
     [](ScriptRunner& r, const Args& a, std::string* why) {
         Vec2 from, to;
         int steps = 0;
         // Everything that can fail is settled before the press, so a bad line cannot leave the
         // pointer held down.
         if (!point(a, 0, from) || !point(a, 2, to)) return *why = "expected X1 Y1 X2 Y2 SECONDS", false;
         if (!framesOf(a[4], r.frameSeconds(), steps, why)) return false;
         auto* pointer = pointerOf(r, why);
         if (!pointer) return false;
         pointer->press(from);
         r.frames(1);
         // A duration that rounds to 0 frames still makes one move, which avoids dividing by zero
         // and lands on the end point. For 0.05 seconds at 60 Hz there are 3 moves, at 1/3, 2/3
         // and exactly 1 of the way, and 5 frames in all with the press and release.
         const int n = std::max(1, steps);
         for (int i = 1; i <= n; ++i) {
             pointer->move(Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(n)));
             r.frames(1);
         }
         pointer->release();
         r.frames(1);
         return true;
     }},
    {"click", kFreeText, "NAME", "click the visible, interactable UI button whose object name or path tail is NAME",
     [](ScriptRunner& r, const Args& a, std::string* why) {
         // Calling an empty std::function would throw, so the hook is tested first and its absence
         // becomes an ordinary command failure.
         if (!r.hooks().findButton) return *why = "no UI in this build", false;
         // The hook supplies both the point to tap and, when it finds none, the text in `why`.
         auto at = r.hooks().findButton(a[0], why);
         if (!at) return false;
         auto* pointer = pointerOf(r, why);
         if (!pointer) return false;
         tapAt(r, *pointer, *at);
         return true;
     }},
    {"screenshot", kFreeText, "FILE.png", "what a player sees, as PNG",
     [](ScriptRunner& r, const Args& a, std::string* why) {
         if (!r.hooks().screenshot) return *why = "no renderer in this build", false;
         return r.hooks().screenshot(a[0], why);
     }},
    {"dump", kFreeText, "FILE.json",
     "active scene, time, every active object's path and text, the whole preference store",
     [](ScriptRunner& r, const Args& a, std::string* why) {
         // Opening truncates an existing file, so an earlier dump of that name is replaced.
         std::ofstream out(a[0]);
         if (!out) return *why = "cannot write " + a[0], false;
         // The first dump() collects the state from the runner; the second turns that Json into
         // text.
         out << r.dump().dump(2) << "\n";
         return true;
     }},
    {"expect scene", kFreeText, "NAME", "check the active scene",
     [](ScriptRunner& r, const Args& a, std::string* why) {
         const std::string& active = r.world().activeScene().name();
         if (active == a[0]) return true;
         return *why = "active scene is '" + active + "'", false;
     }},
    {"expect active", kFreeText, "PATH", "check that the object at PATH is active in the hierarchy",
     [](ScriptRunner& r, const Args& a, std::string* why) { return expectActive(r, a[0], true, why); }},
    {"expect inactive", kFreeText, "PATH", "check that the object at PATH is missing or inactive",
     [](ScriptRunner& r, const Args& a, std::string* why) { return expectActive(r, a[0], false, why); }},
    {"expect text", kFreeText, "PATH VALUE",
     "check the string of the Text at PATH (PATH without spaces; VALUE is the rest of the line)",
     [](ScriptRunner& r, const Args& a, std::string* why) {
         // The first space ends the path: "HUD/Score  10 points" gives the path "HUD/Score" and,
         // once trimmed, the value "10 points". A path on its own has no space and fails here.
         const auto space = a[0].find(' ');
         if (space == std::string::npos) return *why = "expected PATH VALUE", false;
         const std::string path = a[0].substr(0, space);
         const std::string want = trim(a[0].substr(space + 1));
         GameObject* o = r.world().Find(path, true);
         if (!o) return *why = "no object at " + path, false;
         auto* text = o->GetComponent<ui::Text>();
         if (!text) return *why = path + " has no Text", false;
         if (text->text == want) return true;
         return *why = "text is '" + text->text + "'", false;
     }},
    {"expect pref", 2, "KEY VALUE", "check a stored preference (floats to within 1e-4)",
     [](ScriptRunner& r, const Args& a, std::string* why) {
         auto* prefs = r.world().system<Prefs>();
         if (!prefs) return *why = "no preference store", false;
         auto it = prefs->values().find(a[0]);
         if (it == prefs->values().end()) return *why = "key missing", false;
         const std::string actual = prefText(it->second);
         // Floats are compared as numbers, so a stored 0.30001 passes for "0.3"; the other types
         // must match their text exactly. A VALUE that is no number fails against a float with the
         // usual message.
         if (auto* f = std::get_if<float>(&it->second)) {
             float want = 0;
             if (toFloat(a[1], want) && std::fabs(*f - want) < 1e-4f) return true;
         } else if (actual == a[1]) {
             return true;
         }
         return *why = "value is '" + actual + "'", false;
     }},
    {"set internet", 1, "on|off", "what the platform reports about internet reachability",
     [](ScriptRunner& r, const Args& a, std::string* why) {
         bool on = false;
         if (!onOff(a[0], on)) return *why = "expected on or off", false;
         if (!r.hooks().setInternet) return *why = "no reachability service in this build", false;
         r.hooks().setInternet(on);
         return true;
     }},
    {"set memory", 1, "MB", "the device's system memory",
     [](ScriptRunner& r, const Args& a, std::string* why) {
         int mb = 0;
         if (!toInt(a[0], mb) || mb <= 0) return *why = "expected megabytes", false;
         if (!r.hooks().setMemory) return *why = "no device service in this build", false;
         r.hooks().setMemory(mb);
         return true;
     }},
    {"focus", 1, "on|off", "the application gains or loses focus",
     [](ScriptRunner& r, const Args& a, std::string* why) {
         // The lambda may capture `r` by reference because onOffArg calls it before returning.
         // This command runs no frame itself; a script that needs one has to follow it with "wait"
         // or "frames".
         return onOffArg(a, why, [&](bool on) { r.world().setApplicationFocus(on); });
     }},
    {"pause", 1, "on|off", "the application is paused or resumed",
     [](ScriptRunner& r, const Args& a, std::string* why) {
         return onOffArg(a, why, [&](bool on) { r.world().setApplicationPause(on); });
     }},
};

// The result points into the static table, so it stays valid and must not be freed. nullptr means
// that no row has exactly this verb.
const Command* commandNamed(const std::string& verb) {
    for (const Command& c : kCommands)
        if (verb == c.verb) return &c;
    return nullptr;
}

std::size_t wordsOf(const char* verb) { return std::string_view(verb).find(' ') == std::string_view::npos ? 1 : 2; }

}  // namespace

std::string scriptHelp() {
    std::string out;
    for (const Command& c : kCommands) {
        std::string usage = c.verb;
        if (*c.arguments) usage += std::string(" ") + c.arguments;
        // Pads to a help column at 28: "wait SECONDS" has 12 characters and gets 16 spaces. Longer
        // usages get one space, and the size test keeps the unsigned subtraction from wrapping.
        out += "  " + usage + std::string(usage.size() < 28 ? 28 - usage.size() : 1, ' ') + c.help + "\n";
    }
    return out;
}

std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, std::string* error) {
    std::vector<ScriptCommand> out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    // Captures lineNo by reference, so the message names the line being read at the time of the
    // call. The first bad line ends parsing, and commands already collected are dropped.
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // Without a '#', find gives npos and substr keeps the whole line. The cut comes before any
        // matching, so even a free-text argument cannot contain '#'.
        std::string line = trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;) tokens.push_back(w);
        // A line of whitespace that trim() keeps (a vertical tab, a form feed) has no words.
        if (tokens.empty()) continue;
        const Command* match = nullptr;
        std::size_t verbWords = 0;
        for (const Command& c : kCommands) {
            std::size_t n = wordsOf(c.verb);
            // Guards tokens[1] below, and also ensures that the later subtraction of verbWords
            // cannot go under zero.
            if (tokens.size() < n) continue;
            // The two words are rejoined with a single space, so "expect   scene" still matches
            // its row.
            if ((n == 1 ? tokens[0] : tokens[0] + " " + tokens[1]) == c.verb) {
                match = &c;
                verbWords = n;
                break;
            }
        }
        if (!match) return fail("unknown command '" + tokens[0] + "'");
        ScriptCommand cmd{lineNo, match->verb, {}};
        if (match->args == kFreeText) {
            // The free-text argument keeps inner spaces (object names may have them).
            std::string rest = line;
            // Cuts the verb off the original line word by word instead of rejoining tokens:
            // "expect text HUD/Score  a  b" becomes "text HUD/Score  a  b", then "HUD/Score  a  b"
            // with its double spaces intact.
            for (std::size_t i = 0; i < verbWords; ++i)
                rest = trim(rest.substr(rest.find(tokens[i]) + tokens[i].size()));
            if (rest.empty()) return fail("'" + cmd.verb + "' needs an argument");
            cmd.args.push_back(rest);
        } else {
            if (tokens.size() - verbWords != static_cast<std::size_t>(match->args))
                return fail("'" + cmd.verb + "' takes " + std::to_string(match->args) + " argument(s)");
            cmd.args.assign(tokens.begin() + static_cast<std::ptrdiff_t>(verbWords), tokens.end());
        }
        out.push_back(std::move(cmd));
    }
    return out;
}

ScriptRunner::ScriptRunner(World& world, AutomationHooks hooks, float frameSeconds)
    : world_(world), hooks_(std::move(hooks)), frameSeconds_(frameSeconds) {
    // Without a frame hook, a frame is just a world step with no drawing. The lambda holds `this`,
    // so it must not be used after this runner is gone.
    if (!hooks_.frame) hooks_.frame = [this] { world_.step(frameSeconds_); };
}

void ScriptRunner::frames(int n) {
    for (int i = 0; i < n; ++i) hooks_.frame();
}

// Commands run in order and their effects stay: after a failure the world is left as the failing
// command left it. `error` may be null, while `why` is a fresh string for each command.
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
    // Made an array up front so that "objects" is still a list when no object is active.
    Json objects = Json::array();
    world_.forEachObject([&](GameObject& o) {
        if (o.activeInHierarchy()) objects.push_back(o.path());
    });
    d["objects"] = objects;
    // What the player reads: each active text's string by its object's path.
    Json texts = Json::object();
    world_.forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        // Keyed by path, so of several active texts with the same path the last one visited
        // remains, while "objects" above lists the path once per object.
        if (auto* text = o.GetComponent<ui::Text>(); text && text->enabled()) texts[o.path()] = text->text;
    });
    d["texts"] = texts;
    if (auto* prefs = world_.system<Prefs>()) d["prefs"] = prefs->toJson();
    // Runs last, so the hook sees the finished dump and can add to it or replace entries.
    if (hooks_.extendDump) hooks_.extendDump(d);
    return d;
}

bool ScriptRunner::execute(const ScriptCommand& c, std::string* why) {
    const Command* command = commandNamed(c.verb);
    // Commands from parseScript carry a verb copied from the table and do not end here; this
    // catches ones built by hand.
    if (!command) return *why = "not implemented", false;
    return command->run(*this, c.args, why);
}

}  // namespace eng
