#pragma once
// Answers a variant tray the way a person would: taps a free variant, or (when asked to) a badged
// one, watches its rewarded ad to the end and closes it with the ad's close button.
namespace eng {
class GameObject;
}

namespace glowcare::autoplay {

class Finger;

/// When `task` shows a tray whose variants can be chosen and that stands still: taps one (badged
/// with `rewarded`, falling back to a free one when no ad comes up) and returns true.
bool chooseVariant(Finger& finger, eng::GameObject& task, bool rewarded);

}  // namespace glowcare::autoplay
