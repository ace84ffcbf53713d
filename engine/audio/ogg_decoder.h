#pragma once
// Ogg Vorbis files, decoded whole.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/pcm.h"

namespace eng {

bool looksLikeOgg(std::span<const std::uint8_t> bytes);
/// nullopt with `error` set for a stream the decoder rejects.
std::optional<Pcm> decodeOgg(std::span<const std::uint8_t> bytes, std::string* error);

}  // namespace eng
