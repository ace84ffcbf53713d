/*
 * Reads a RIFF WAVE file into float samples. After the signature check it walks the chunks,
 * reading the format, skipping unknown ones and stopping at the data, which must come after the
 * format. Only sample layouts that sampleAt can convert get past readFormat, so the conversion
 * itself needs no error path. A failure puts a message in the error string, if one was given, and
 * yields nullopt.
 */
#include "engine/audio/wav_decoder.h"

#include <algorithm>
#include <cstring>

namespace eng {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// WAV numbers are little-endian and may lie at odd addresses, so they are put together byte by
// byte.
std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t u32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

// Returns false so that a check can report and leave in one statement.
bool fail(std::string* error, const char* message) {
    if (error) *error = message;
    return false;
}

bool readFormat(const std::uint8_t* p, std::uint32_t size, Format& f, std::string* error) {
    if (size < 16) return fail(error, "WAV format chunk is too short");
    f.tag = u16(p);
    f.channels = u16(p + 2);
    // A rate too large for an int turns negative here and is then rejected by the range check.
    f.rate = static_cast<int>(u32(p + 4));
    f.bits = u16(p + 14);
    // The extensible header carries the real format in the first two bytes of its sub-format GUID.
    if (f.tag == kFormatExtensible) {
        // The sub-format begins at byte 24 and two bytes of it are read, hence 26.
        if (size < 26) return fail(error, "WAV extensible format chunk is too short");
        f.tag = u16(p + 24);
    }
    if (f.channels < 1 || f.channels > 8) return fail(error, "WAV channel count is not 1 to 8");
    if (f.rate < 1000 || f.rate > 384000) return fail(error, "WAV sample rate is out of range");
    bool supported = (f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16)) || (f.tag == kFormatFloat && f.bits == 32);
    if (!supported) return fail(error, "WAV sample format is not 8/16-bit PCM or 32-bit float");
    return true;
}

float sampleAt(const std::uint8_t* p, const Format& f) {
    switch (f.bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 becomes -1 and 255 about 0.992.
            return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<std::int16_t>(u16(p))) / 32768.0f;
        default: {
            // The bits are copied into a float rather than converted. Values beyond full scale are
            // then clamped, so 1.5 becomes 1.
            std::uint32_t bits = u32(p);
            float v;
            std::memcpy(&v, &bits, sizeof v);
            return v == v ? std::max(-1.0f, std::min(1.0f, v)) : 0.0f;  // NaN becomes silence
        }
    }
}

}  // namespace

bool looksLikeWav(std::span<const std::uint8_t> b) {
    return b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0;
}

std::optional<Pcm> decodeWav(std::span<const std::uint8_t> bytes, std::string* error) {
    if (!looksLikeWav(bytes)) {
        fail(error, "not a RIFF WAVE file");
        return std::nullopt;
    }
    Format format;
    bool haveFormat = false;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    // The first chunk follows the 12 bytes of the RIFF header.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        std::uint32_t size = u32(chunk + 4);
        // Cannot wrap below zero, because the loop condition guarantees the 8 bytes of the chunk
        // header.
        std::size_t available = bytes.size() - at - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size > available) {
                fail(error, "WAV format chunk runs past the end of the file");
                return std::nullopt;
            }
            if (!readFormat(chunk + 8, size, format, error)) return std::nullopt;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Streaming writers leave the size unset; take what the file holds.
            data = chunk + 8;
            dataSize = std::min<std::size_t>(size, available);
            break;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes. A
        // size past the end of the file simply ends the loop.
        at += 8 + static_cast<std::size_t>(size) + (size & 1u);
    }
    if (!haveFormat) {
        fail(error, "WAV file has no format chunk before its data");
        return std::nullopt;
    }
    if (!data) {
        fail(error, "WAV file has no data chunk");
        return std::nullopt;
    }
    const std::size_t frameBytes = static_cast<std::size_t>(format.channels) * (format.bits / 8);
    // Drops an incomplete last frame: 10 bytes of 16-bit stereo give 2 frames and leave 2 bytes
    // unread. The divisor is at least 1, since readFormat accepts no fewer than one channel and 8
    // bits.
    const std::size_t frames = dataSize / frameBytes;
    Pcm pcm;
    pcm.channels = format.channels;
    pcm.sampleRate = format.rate;
    pcm.samples.resize(frames * format.channels);
    const std::size_t sampleBytes = format.bits / 8;
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) pcm.samples[i] = sampleAt(data + i * sampleBytes, format);
    return pcm;
}

}  // namespace eng
