#pragma once
// Writes one file from a thread of its own, so the main thread never waits for the disk. Texts
// posted while a write runs replace one another: only the newest is written next (a burst of
// changes costs one or two writes). Each write is atomic (temporary file, fsync, rename).
// Before each write it logs "preference store writing #N fnv1a=H" (debug) and after it "preference
// store flushed #N fnv1a=H" (info), where H is the FNV-1a hash of the text: the kill soak tells by
// them which change had reached the disk.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace eng {

class BackgroundWriter {
public:
    explicit BackgroundWriter(std::filesystem::path file);
    /// Finishes the write that runs and the one waiting, then stops.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    /// Any thread; returns at once. `generation` names the state the text holds.
    void post(std::string text, std::uint64_t generation);
    /// Blocks until nothing waits and nothing is being written.
    void waitIdle();
    /// The generation of the newest text on disk (0 before the first write).
    std::uint64_t written() const;
    /// True while the last write failed (it was logged); the next post retries.
    bool failed() const;

private:
    void run();
    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<std::string> pending_;
    std::uint64_t pendingGeneration_ = 0, written_ = 0, flushes_ = 0;
    bool busy_ = false, failed_ = false, stopping_ = false;
    std::thread thread_;
};

/// 64-bit FNV-1a of `text`: the hash the flush log line names.
std::uint64_t fnv1a(const std::string& text);

}  // namespace eng
