/*
 * Checks for the Ogg signature, has stb_vorbis decode the whole stream into 16-bit samples and
 * copies them out as floats.
 */
#include "engine/audio/ogg_decoder.h"

#include <cstdlib>
#include <cstring>

// The decoder's implementation is compiled here and nowhere else.
#if __has_include(<stb_vorbis.c>)
#include <stb_vorbis.c>
#else
#include <stb_vorbis.h>
#endif

namespace eng {

bool looksLikeOgg(std::span<const std::uint8_t> b) { return b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0; }

std::optional<Pcm> decodeOgg(std::span<const std::uint8_t> bytes, std::string* error) {
    // The size limit is needed because the decoder takes the length as an int.
    if (!looksLikeOgg(bytes) || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        if (error) *error = "not an Ogg stream";
        return std::nullopt;
    }
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &decoded);
    if (frames < 0 || !decoded || channels < 1 || rate <= 0) {
        // free accepts null, so this serves both a failed decode and a buffer that came with an
        // unusable format.
        std::free(decoded);
        if (error) *error = "Ogg Vorbis stream could not be decoded";
        return std::nullopt;
    }
    Pcm pcm;
    pcm.channels = channels;
    pcm.sampleRate = rate;
    pcm.samples.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    // Maps -32768 to exactly -1 and 32767 to just under 1.
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) pcm.samples[i] = static_cast<float>(decoded[i]) / 32768.0f;
    std::free(decoded);
    return pcm;
}

}  // namespace eng
