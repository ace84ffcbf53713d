#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/data/resources.h"

namespace eng {
namespace {

struct PropertyName {
    const char* name;
    AnimProperty property;
};
constexpr std::array<PropertyName, 13> kProperties{{
    {"position.x", AnimProperty::PositionX},
    {"position.y", AnimProperty::PositionY},
    {"rotation.z", AnimProperty::RotationZ},
    {"rotation", AnimProperty::RotationZ},
    {"scale.x", AnimProperty::ScaleX},
    {"scale.y", AnimProperty::ScaleY},
    {"scale", AnimProperty::Scale},
    {"color.r", AnimProperty::ColorR},
    {"color.g", AnimProperty::ColorG},
    {"color.b", AnimProperty::ColorB},
    {"color.a", AnimProperty::Alpha},
    {"alpha", AnimProperty::Alpha},
    {"active", AnimProperty::Active},
}};

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void checkKeys(const Json& object, std::initializer_list<const char*> allowed, const std::string& where) {
    for (auto it = object.begin(); it != object.end(); ++it)
        if (std::find_if(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; }) == allowed.end())
            throw ParseError(where + "unknown key '" + it.key() + "'");
}

float number(const Json& j, const std::string& what) {
    if (!j.is_number()) throw ParseError(what + " is not a number");
    return j.get<float>();
}

Keyframe parseKey(const Json& k, const std::string& where) {
    if (!k.is_array() || k.size() < 2 || k.size() > 3)
        throw ParseError(where + "is not [time, value] or [time, value, shape]");
    Keyframe key{number(k[0], where + "time"), 0, KeyShape::Linear};
    key.value = k[1].is_boolean() ? (k[1].get<bool>() ? 1.0f : 0.0f) : number(k[1], where + "value");
    if (k.size() == 3) {
        std::string shape = k[2].is_string() ? k[2].get<std::string>() : "";
        if (shape == "linear")
            key.shape = KeyShape::Linear;
        else if (shape == "step")
            key.shape = KeyShape::Step;
        else if (shape == "ease")
            key.shape = KeyShape::Ease;
        else
            throw ParseError(where + "shape is not \"linear\", \"step\" or \"ease\"");
    }
    return key;
}

AnimationCurve parseCurve(const Json& c, const std::string& where) {
    if (!c.is_object()) throw ParseError(where + "is not an object");
    checkKeys(c, {"path", "property", "keys"}, where);
    AnimationCurve curve;
    if (c.contains("path")) {
        if (!c["path"].is_string()) throw ParseError(where + "path is not a text");
        curve.path = c["path"].get<std::string>();
    }
    std::string property = c.value("property", std::string());
    auto found =
        std::find_if(kProperties.begin(), kProperties.end(), [&](const PropertyName& p) { return property == p.name; });
    if (found == kProperties.end()) throw ParseError(where + "unknown property '" + property + "'");
    curve.property = found->property;
    if (!c.contains("keys") || !c["keys"].is_array() || c["keys"].empty()) throw ParseError(where + "has no keys");
    for (std::size_t i = 0; i < c["keys"].size(); ++i)
        curve.keys.push_back(parseKey(c["keys"][i], where + "key " + std::to_string(i) + ": "));
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    if (curve.property == AnimProperty::Active)
        for (auto& k : curve.keys) k.shape = KeyShape::Step;
    return curve;
}

CallArg parseArg(const Json& a, const std::string& where) {
    if (a.is_null()) return std::monostate{};
    if (a.is_boolean()) return a.get<bool>();
    if (a.is_number_integer()) return a.get<int>();
    if (a.is_number()) return a.get<float>();
    if (a.is_string()) return a.get<std::string>();
    throw ParseError(where + "arg is not a number, true/false or a text");
}

AnimationEventKey parseEvent(const Json& e, const std::string& where) {
    if (!e.is_object()) throw ParseError(where + "is not an object");
    checkKeys(e, {"time", "method", "arg"}, where);
    AnimationEventKey event;
    event.time = number(e.contains("time") ? e["time"] : Json(), where + "time");
    if (!e.contains("method") || !e["method"].is_string() || e["method"].get<std::string>().empty())
        throw ParseError(where + "has no method");
    event.method = e["method"].get<std::string>();
    if (e.contains("arg")) event.arg = parseArg(e["arg"], where);
    return event;
}

}  // namespace

float AnimationCurve::evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    float u = span > 0 ? (t - a.time) / span : 1.0f;
    switch (a.shape) {
        case KeyShape::Step:
            return a.value;
        case KeyShape::Ease:
            u = u * u * (3.0f - 2.0f * u);
            break;
        case KeyShape::Linear:
            break;
    }
    return a.value + (b.value - a.value) * u;
}

std::shared_ptr<AnimationClip> AnimationClip::parse(const Json& doc, std::string* error) {
    try {
        if (!doc.is_object()) throw ParseError("the file is not a JSON object");
        checkKeys(doc, {"version", "length", "loop", "curves", "events"}, "");
        // Compared as JSON: a huge number read into an int first would be undefined.
        if (!doc.contains("version") || doc["version"] != 1) throw ParseError("\"version\" is not 1");
        auto clip = std::make_shared<AnimationClip>();
        float last = 0;
        if (doc.contains("curves")) {
            if (!doc["curves"].is_array()) throw ParseError("\"curves\" is not a list");
            for (std::size_t i = 0; i < doc["curves"].size(); ++i) {
                clip->curves.push_back(parseCurve(doc["curves"][i], "curve " + std::to_string(i) + ": "));
                last = std::max(last, clip->curves.back().keys.back().time);
            }
        }
        if (doc.contains("events")) {
            if (!doc["events"].is_array()) throw ParseError("\"events\" is not a list");
            for (std::size_t i = 0; i < doc["events"].size(); ++i) {
                clip->events.push_back(parseEvent(doc["events"][i], "event " + std::to_string(i) + ": "));
                last = std::max(last, clip->events.back().time);
            }
            std::stable_sort(clip->events.begin(), clip->events.end(),
                             [](const AnimationEventKey& a, const AnimationEventKey& b) { return a.time < b.time; });
        }
        clip->length = doc.contains("length") ? number(doc["length"], "\"length\"") : last;
        if (clip->length < 0) throw ParseError("\"length\" is negative");
        if (doc.contains("loop")) {
            if (!doc["loop"].is_boolean()) throw ParseError("\"loop\" is not true or false");
            clip->loop = doc["loop"].get<bool>();
        }
        return clip;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}

std::shared_ptr<AnimationClip> AnimationClip::loadAsset(Resources& resources, const std::string& path) {
    std::string file = path + ".json", error;
    auto doc = resources.jsonFile(file, &error);
    if (!doc) {
        Log::error("animation clip '" + path + "': " + error);
        return nullptr;
    }
    auto clip = parse(*doc, &error);
    if (!clip) Log::error("animation clip " + file + ": " + error);
    return clip;
}

std::string AnimationClip::name() const {
    const std::string& path = resourcePath();
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace eng
