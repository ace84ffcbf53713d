// One device buffer (1024 frames, 23 ms of sound) mixed from 16 playing voices: the audio thread's
// cost. Target: at most 250 us a buffer (about 1% of its playing time) and no heap allocation.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "alloc_counter.h"
#include "engine/audio/mixer.h"

namespace {

void BM_Mix16Voices(benchmark::State& state) {
    std::vector<float> clip(static_cast<std::size_t>(eng::kMixRate) * eng::kMixChannels);
    for (std::size_t i = 0; i < clip.size(); ++i) clip[i] = 0.2f * std::sin(static_cast<float>(i) * 0.01f);
    eng::Mixer mixer;
    for (int v = 0; v < 16; ++v)
        mixer.start({clip.data(), eng::kMixRate, 0.5f, true, static_cast<std::int64_t>(v) * 1000});
    std::vector<float> out(1024 * eng::kMixChannels);
    bench::AllocCounter allocs;
    std::size_t buffers = 0;
    for (auto _ : state) {
        mixer.mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
        ++buffers;
    }
    state.counters["allocs_per_buffer"] = static_cast<double>(allocs.count()) / static_cast<double>(buffers);
}
BENCHMARK(BM_Mix16Voices)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
