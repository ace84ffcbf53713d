/*
 * Saves the newest posted text on a worker thread. post fills a single slot under mutex_ and wakes
 * run, which empties it, writes with the lock released and then records the outcome that written,
 * failed and waitIdle look at. On destruction run leaves only once the slot is empty, so a text
 * posted last is still attempted.
 */
#include "engine/data/background_writer.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/data/prefs.h"

namespace eng {

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// thread_ is declared last, so the mutex, conditions and flags that run uses exist before it
// starts.
BackgroundWriter::BackgroundWriter(std::filesystem::path file) : file_(std::move(file)), thread_([this] { run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void BackgroundWriter::post(std::string text, std::uint64_t generation) {
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(text);
        pendingGeneration_ = generation;
    }
    wake_.notify_one();
}

void BackgroundWriter::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return !pending_ && !busy_; });
}

std::uint64_t BackgroundWriter::written() const {
    std::lock_guard lock(mutex_);
    return written_;
}

bool BackgroundWriter::failed() const {
    std::lock_guard lock(mutex_);
    return failed_;
}

void BackgroundWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return pending_ || stopping_; });
        if (!pending_) return;  // stopping with nothing left to write
        std::string text = std::move(*pending_);
        const std::uint64_t generation = pendingGeneration_;
        pending_.reset();
        // Set under the same lock that empties the slot, so waitIdle cannot take the moment
        // between the two for idle.
        busy_ = true;
        lock.unlock();
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(text)));
        const std::string which = "#" + std::to_string(++flushes_) + " fnv1a=" + hash;
        Log::debug("preference store writing " + which);
        std::string error;
        const bool ok = writeFileAtomic(file_, text, &error);
        if (ok) {
            Log::info("preference store flushed " + which);
        } else {
            Log::error("preference store not saved: " + error);
        }
        lock.lock();
        busy_ = false;
        failed_ = !ok;
        // A failed write leaves written_ alone, and an older generation never lowers it.
        if (ok && generation > written_) written_ = generation;
        // If another text arrived during the write, waiters stay blocked until that one is done
        // too.
        if (!pending_) idle_.notify_all();
    }
}

}  // namespace eng
