// Animation clip files (content/anim), and the curves a parsed clip evaluates.
#include <cstdint>

#include "engine/anim/animation_clip.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Returning -1 tells libFuzzer to keep this input out of the corpus.
    if (fuzzing::nestsDeeperThan(data, size)) return -1;
    fuzzing::quietLog();
    // With exceptions off, malformed text yields a discarded value.
    eng::Json doc = eng::Json::parse(fuzzing::text(data, size), nullptr, false);
    if (doc.is_discarded()) return 0;
    std::string error;
    auto clip = eng::AnimationClip::parse(doc, &error);
    if (!clip) return 0;
    // Samples before, within and past the clip: length 2 gives -1, 0, 1, 2 and 3.
    for (const auto& curve : clip->curves)
        for (float t : {-1.0f, 0.0f, clip->length * 0.5f, clip->length, clip->length + 1.0f}) curve.evaluate(t);
    return 0;
}
