#pragma once
// What every fuzz target shares: a quiet log, a private scratch folder, and the nesting bound.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fuzzing {

/// Inputs nested deeper than this are skipped: the JSON reader recurses once per level, and a
/// depth limit for outside JSON belongs to the readers themselves, not to these targets.
constexpr int kMaxNesting = 200;

/// True when brackets or braces (outside strings) nest deeper than `limit`.
bool nestsDeeperThan(const std::uint8_t* data, std::size_t size, int limit = kMaxNesting);

/// Turns the console log off once: every rejected input logs, and the log would drown the run.
void quietLog();

/// A folder of this process's own (in /dev/shm when there is one), made on first use.
const std::filesystem::path& scratchDir();

/// Writes `size` bytes to `path`, replacing what was there.
void writeBytes(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size);

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzzing
