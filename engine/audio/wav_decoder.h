#pragma once
// RIFF WAVE files: 8- or 16-bit integer PCM or 32-bit float, any channel count and rate.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/pcm.h"

namespace eng {

bool looksLikeWav(std::span<const std::uint8_t> bytes);
/// nullopt with `error` set for a file that is not a WAV we can play.
std::optional<Pcm> decodeWav(std::span<const std::uint8_t> bytes, std::string* error);

}  // namespace eng
