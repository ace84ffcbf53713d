/*
 * Builds WAV files as byte strings, header fields first and samples after. makeLevelWav fills a
 * mono buffer and hands it to makeWav, which writes every number through the little-endian
 * helpers.
 */
#include "support/test_wav.h"

#include <cmath>

namespace testing_support {
namespace {
void put16(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::string& out, std::uint32_t v) {
    // Low half first: 0x11223344 becomes the bytes 44 33 22 11.
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
}  // namespace

std::string makeWav(const std::vector<std::int16_t>& samples, int channels, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto ch = static_cast<std::uint32_t>(channels);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // integer PCM
    put16(out, ch);
    put32(out, rate);
    put32(out, rate * ch * 2);
    put16(out, ch * 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

std::string makeLevelWav(float seconds, float level, int sampleRate) {
    // Half a second at 44100 Hz gives 22050 frames; level 0.5 gives 16383.5, rounded to 16384.
    const auto frames = static_cast<std::size_t>(std::lround(seconds * static_cast<float>(sampleRate)));
    return makeWav(std::vector<std::int16_t>(frames, static_cast<std::int16_t>(std::lround(level * 32767.0f))), 1,
                   sampleRate);
}

}  // namespace testing_support
