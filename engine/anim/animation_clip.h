#pragma once
// Keyframed values over time for an object and its children, plus events that call registered
// methods. Loaded from "anim/NAME" = content/anim/NAME.json:
//
//   { "version": 1, "length": 1.0, "loop": true,
//     "curves": [ { "path": "Arm/Hand", "property": "position.x", "keys": [[0, 0], [0.5, 1, "ease"], [1, 0]] } ],
//     "events": [ { "time": 0.5, "method": "PlaySound", "arg": 2 } ] }
//
// "path" is relative to the animated object ("" or absent: the object itself). Properties:
// position.x/y (of a UI element: its anchored position, reference pixels with y down), rotation.z,
// scale.x/y, scale (both), alpha, color.r/g/b/a (of the SpriteRenderer), active. A key's optional
// third element shapes the way to the next key: "linear" (default), "step" (hold until the next
// key) or "ease" (ease-in-out); "active" always steps. "length" defaults to the last key or event,
// "loop" to false, "arg" to none.
#include <memory>
#include <string>
#include <vector>

#include "engine/data/codecs.h"
#include "engine/data/fields.h"

namespace eng {

class Resources;

enum class AnimProperty {
    PositionX,
    PositionY,
    RotationZ,
    ScaleX,
    ScaleY,
    Scale,
    ColorR,
    ColorG,
    ColorB,
    Alpha,
    Active
};
enum class KeyShape { Linear, Step, Ease };

struct Keyframe {
    float time = 0;
    float value = 0;
    KeyShape shape = KeyShape::Linear;  // from this key to the next
};

struct AnimationCurve {
    std::string path;
    AnimProperty property = AnimProperty::PositionX;
    std::vector<Keyframe> keys;  // by time

    /// The value at `time`; before the first key the first value, after the last the last.
    float evaluate(float time) const;
    bool needsSprite() const { return property >= AnimProperty::ColorR && property <= AnimProperty::Alpha; }
    static void fields(Fields<AnimationCurve> f);
};

struct AnimationEventKey {
    float time = 0;
    std::string method;
    CallArg arg;
    static void fields(Fields<AnimationEventKey> f);
};

class AnimationClip : public Asset {
public:
    float length = 0;
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEventKey> events;  // by time

    static std::shared_ptr<AnimationClip> loadAsset(Resources& resources, const std::string& path);
    /// Builds a clip from its JSON; nullptr with `error` naming the curve, event or key at fault.
    static std::shared_ptr<AnimationClip> parse(const Json& doc, std::string* error);
    /// The file name without folders ("anim/tools/tweezer" -> "tweezer").
    std::string name() const;
};

}  // namespace eng
