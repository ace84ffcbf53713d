/*
 * Turns a clip's JSON into an AnimationClip and evaluates its curves. loadAsset() fetches the
 * document and passes it to parse(), which reads it through a field table and small codecs into a
 * ClipFile, then lets finish() check, sort and measure the result. Problems found on the way are
 * raised through the load context and caught in parse(), which returns nullptr with the message.
 * evaluate() relies on the key order that finish() sets up.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/data/action_event.h"
#include "engine/data/numbered_list.h"
#include "engine/data/record_io.h"
#include "engine/data/resources.h"

namespace eng {
namespace {

struct PropertyName {
    const char* name;
    AnimProperty property;
};
// Reading accepts every name here, while writing takes the first row that matches the property.
// Row order therefore picks the written name: "rotation" comes back as "rotation.z" and "alpha" as
// "color.a".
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

struct PropertyCodec {
    void read(const Json& j, AnimProperty& v, LoadContext& ctx) const {
        std::string name = j.is_string() ? j.get<std::string>() : "";
        auto found =
            std::find_if(kProperties.begin(), kProperties.end(), [&](const PropertyName& p) { return name == p.name; });
        // fail() has to leave by throwing, since the next line dereferences `found`.
        if (found == kProperties.end()) ctx.fail("unknown property '" + name + "'");
        v = found->property;
    }
    Json write(const AnimProperty& v) const {
        // The search result is used unchecked, which holds because each AnimProperty has a row in
        // the table. A new property needs one too.
        return std::find_if(kProperties.begin(), kProperties.end(),
                            [&](const PropertyName& p) { return v == p.property; })
            ->name;
    }
};

constexpr std::array<std::pair<KeyShape, const char*>, 3> kShapes{{
    {KeyShape::Linear, "linear"},
    {KeyShape::Step, "step"},
    {KeyShape::Ease, "ease"},
}};

/// [time, value] or [time, value, shape]; a value may be true or false (1 or 0).
struct KeyCodec {
    void read(const Json& k, Keyframe& key, LoadContext& ctx) const {
        if (!k.is_array() || k.size() < 2 || k.size() > 3) ctx.fail("is not [time, value] or [time, value, shape]");
        if (!k[0].is_number()) ctx.fail("time is not a number");
        if (!k[1].is_number() && !k[1].is_boolean()) ctx.fail("value is not a number");
        key.time = k[0].get<float>();
        key.value = k[1].is_boolean() ? (k[1].get<bool>() ? 1.0f : 0.0f) : k[1].get<float>();
        // Set before the early return, so a two-element key is linear whatever `key` held before.
        key.shape = KeyShape::Linear;
        if (k.size() < 3) return;
        auto found = std::find_if(kShapes.begin(), kShapes.end(), [&](auto& s) { return k[2] == s.second; });
        if (found == kShapes.end()) ctx.fail("shape is not \"linear\", \"step\" or \"ease\"");
        key.shape = found->first;
    }
    Json write(const Keyframe& key) const {
        Json out = Json::array({key.time, key.value});
        // Linear is what a missing third element means, so it is left out: a linear key is written
        // as [0.5, 1], an eased one as [0.5, 1, "ease"].
        if (key.shape != KeyShape::Linear)
            out.push_back(
                std::find_if(kShapes.begin(), kShapes.end(), [&](auto& s) { return key.shape == s.first; })->second);
        return out;
    }
};

struct ArgCodec {
    void read(const Json& j, CallArg& v, LoadContext& ctx) const {
        if (j.is_array() || j.is_object()) ctx.fail("arg is not a number, true/false or a text");
        v = callArgFromJson(j);
    }
    Json write(const CallArg& v) const { return callArgToJson(v); }
};

/// The file as written: the clip's own fields plus its format version; "length" absent means up
/// to the last key or event.
struct ClipFile {
    int version = 0;
    std::optional<float> length;
    AnimationClip clip;
};

struct OptionalNumber {
    void read(const Json& j, std::optional<float>& v, LoadContext& ctx) const {
        if (!j.is_number()) ctx.fail("expected a number");
        v = j.get<float>();
    }
    Json write(const std::optional<float>& v) const { return v ? Json(*v) : Json(nullptr); }
};

// Built once, on the first call, and shared by later parses. The clip's fields are added through
// inner(), so "loop", "curves" and "events" sit beside "version" and "length" in the file.
const FieldTable& clipFileTable() {
    static const FieldTable table = tableOf<ClipFile>([](Fields<ClipFile> f) {
        f.add("version", &ClipFile::version, Required);
        f.add("length", &ClipFile::length, OptionalNumber{});
        Fields<AnimationClip> clip = f.inner(&ClipFile::clip);
        clip.add("loop", &AnimationClip::loop);
        clip.add("curves", &AnimationClip::curves, NumberedList<AnimationCurve>{"curve"});
        clip.add("events", &AnimationClip::events, NumberedList<AnimationEventKey>{"event"});
    });
    return table;
}

/// What the table cannot say: every curve has keys, every event a method; keys and events by time.
void finish(AnimationClip& clip, LoadContext& ctx) {
    // Starting from 0 gives a clip without curves and events a length of 0 and keeps the computed
    // length from being negative.
    float last = 0;
    for (std::size_t i = 0; i < clip.curves.size(); ++i) {
        AnimationCurve& curve = clip.curves[i];
        if (curve.keys.empty()) ctx.fail("curve " + std::to_string(i) + ": has no keys");
        // A stable sort keeps keys with equal times in file order, so two keys at one time make a
        // jump from the first value to the second.
        std::stable_sort(curve.keys.begin(), curve.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
        // Overrides the shape given in the file, so an on/off value is never blended into
        // something in between.
        if (curve.property == AnimProperty::Active)
            for (auto& k : curve.keys) k.shape = KeyShape::Step;
        // back() is the latest key only because the sort has run. With a last key at 1.0 and an
        // event at 1.5, the length becomes 1.5.
        last = std::max(last, curve.keys.back().time);
    }
    for (std::size_t i = 0; i < clip.events.size(); ++i) {
        if (clip.events[i].method.empty()) ctx.fail("event " + std::to_string(i) + ": has no method");
        last = std::max(last, clip.events[i].time);
    }
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEventKey& a, const AnimationEventKey& b) { return a.time < b.time; });
    clip.length = last;
}

}  // namespace

void AnimationCurve::fields(Fields<AnimationCurve> f) {
    f.add("path", &AnimationCurve::path);
    f.add("property", &AnimationCurve::property, PropertyCodec{}, Required);
    f.add("keys", &AnimationCurve::keys, NumberedList<Keyframe, KeyCodec>{"key"});
}

void AnimationEventKey::fields(Fields<AnimationEventKey> f) {
    f.add("time", &AnimationEventKey::time, Required);
    f.add("method", &AnimationEventKey::method);
    f.add("arg", &AnimationEventKey::arg, ArgCodec{});
}

// Needs keys sorted by time. With keys [0.5, 1, "ease"] and [1, 0], t = 0.625 gives u = 0.25,
// eased to 0.15625, and so the value 0.84375.
float AnimationCurve::evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The returns above leave t between the first and last key times, so the first key later than
    // t has a key before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    float u = span > 0 ? (t - a.time) / span : 1.0f;
    // The earlier key's shape governs the stretch; the later key's shape applies from its own time
    // on.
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
    LoadContext ctx("", nullptr, nullptr);
    ctx.namesUnknownKeys = true;
    try {
        if (!doc.is_object()) ctx.fail("the file is not a JSON object");
        // Compared as JSON: a huge number read into an int first would be undefined.
        if (!doc.contains("version") || doc["version"] != 1) ctx.fail("\"version\" is not 1");
        ClipFile file;
        readRecord(clipFileTable(), &file, doc, ctx);
        finish(file.clip, ctx);
        // Must follow finish(), which overwrites the length. A length in the file wins even if it
        // is shorter than the last key or event.
        if (file.length) file.clip.length = *file.length;
        if (file.clip.length < 0) ctx.fail("\"length\" is negative");
        return std::make_shared<AnimationClip>(std::move(file.clip));
    } catch (const LoadError& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}

// Returns nullptr both when the file can't be read and when its content is rejected, and logs
// which of the two it was.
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

// Without a slash the whole path is the name. Clips in different folders can share a name, which
// matters to callers that look clips up by it.
std::string AnimationClip::name() const {
    const std::string& path = resourcePath();
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace eng
