/*
 * Shared helpers for the fuzz targets. The nesting check scans raw bytes before a parser sees
 * them; the log switch and scratch folder are set up once per process through function-local
 * statics.
 */
#include "fuzz/fuzz_input.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/log.h"

namespace fuzzing {

// A single pass without recursion, so deep input costs no stack here. With limit 2, "[[" passes
// and "[[[" returns true at the third bracket.
bool nestsDeeperThan(const std::uint8_t* data, std::size_t size, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (inString) {
            // Skips the escaped character, so \" does not end the string. A backslash as the last
            // byte merely ends the loop.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

void quietLog() {
    static const bool done = [] {
        eng::Log::setConsoleEnabled(false);
        return true;
    }();
    (void)done;
}

const std::filesystem::path& scratchDir() {
    static const std::filesystem::path dir = [] {
        // Memory-backed when the machine has it: every input goes through a file.
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        // The process id keeps parallel runs apart; ids get reused, so leftovers are removed
        // first.
        auto d = base / ("glowcare-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

void writeBytes(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
    // Creates missing parent folders, since opening a stream does not.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzzing
