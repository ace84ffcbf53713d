#pragma once
// The kill soak's driver (`glowcare --save-soak`, run by scripts/kill-soak.sh): every frame one of
// the changes a session saves, flushed the way the game flushes it, so the game can be killed at
// any moment of a save.
namespace glowcare::saveSoak {

/// The change of frame `frame`, in turn: a level outcome (booked and paid), a coin purchase of a
/// Sorting card, a rewarded payment, a settings switch.
void change(int frame);

}  // namespace glowcare::saveSoak
