/*
 * Turns a resource path into a sound in memory: loadAsset finds the file and reads it whole, then
 * decode recognises the container, decodes it and converts it to the mixer's format. Failures come
 * back as nullptr, with decode describing the reason and loadAsset logging it.
 */
#include "engine/audio/audio_clip.h"

#include <fstream>
#include <iterator>

#include "engine/audio/ogg_decoder.h"
#include "engine/audio/wav_decoder.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"

namespace eng {
namespace {

// The dot must follow the last slash: "sounds/v1.2/hit" has no extension, "sounds/hit.wav" has.
bool hasExtension(const std::string& path) {
    auto slash = path.find_last_of('/');
    auto dot = path.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::decode(std::span<const std::uint8_t> bytes, std::string* error) {
    std::optional<Pcm> pcm;
    // The bytes choose the decoder, not the file name, so a mislabelled extension still loads.
    if (looksLikeWav(bytes))
        pcm = decodeWav(bytes, error);
    else if (looksLikeOgg(bytes))
        pcm = decodeOgg(bytes, error);
    else if (error)
        *error = "neither a WAV nor an Ogg Vorbis file";
    if (!pcm) return nullptr;
    auto clip = std::make_shared<AudioClip>(toMixFormat(*pcm));
    // A file that decodes to no frames counts as a failure, so a returned clip has at least one.
    if (clip->frames() == 0) {
        if (error) *error = "the file holds no samples";
        return nullptr;
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::loadAsset(Resources& resources, const std::string& path) {
    std::optional<std::filesystem::path> file;
    if (hasExtension(path))
        file = resources.find(path);
    else if (!(file = resources.find(path + ".wav")))
        file = resources.find(path + ".ogg");
    if (!file) {
        Log::error("audio clip '" + path + "': no " + (hasExtension(path) ? path : path + ".wav or .ogg") +
                   " in the content folders");
        return nullptr;
    }
    std::ifstream in(*file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto clip = decode(bytes, &error);
    if (!clip) Log::error("audio clip '" + path + "' (" + file->string() + "): " + error);
    return clip;
}

}  // namespace eng
