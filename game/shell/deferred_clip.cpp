/*
 * Turns a sound name from data into a clip decoded off the main loop. The codec's read finds the
 * file and builds a DeferredClip, whose constructor queues the file with the single decoder and
 * keeps a shared future. The worker fulfils the matching promise, and get() waits on that future
 * and hands out the clip. Copies of a DeferredClip share the future, so a file is decoded once for
 * all of them.
 */
#include "game/shell/deferred_clip.h"

#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "engine/data/resources.h"

namespace glowcare {
namespace {

/// One thread that decodes queued sound files in order. It starts with the first job and ends with
/// the process; jobs still queued then are dropped (nobody waits for them any more).
class ClipDecoder {
public:
    static ClipDecoder& instance() {
        static ClipDecoder decoder;
        return decoder;
    }

    std::shared_future<DeferredClip::Decoded> enqueue(std::filesystem::path file) {
        std::promise<DeferredClip::Decoded> promise;
        // The future has to be taken before the promise is moved into the queue.
        std::shared_future<DeferredClip::Decoded> future = promise.get_future().share();
        if constexpr (!eng::kThreadsAvailable) {
            // No thread to hand it to: decoded now, on the main loop, while the scene loads.
            promise.set_value(decode(file));
            return future;
        }
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back({std::move(file), std::move(promise)});
            // Checked under the lock, so two callers cannot both start a worker.
            if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
        }
        wake_.notify_one();
        return future;
    }

    ~ClipDecoder() {
        {
            // Setting the flag under the lock keeps the worker from missing the wake between
            // testing its condition and going to sleep.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        // Waits for a decode in progress, so the thread does not outlive the mutex and queue it
        // uses. Destroying a std::thread that is still joinable would end the process.
        if (worker_.joinable()) worker_.join();
    }

private:
    struct Job {
        std::filesystem::path file;
        std::promise<DeferredClip::Decoded> promise;
    };

    void run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (stopping_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // Runs after the lock is released, so a long decode does not hold up callers adding
            // jobs.
            job.promise.set_value(decode(job.file));
        }
    }

    static DeferredClip::Decoded decode(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        if (!in) return {nullptr, "cannot read " + file.string()};
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        DeferredClip::Decoded out;
        out.clip = eng::AudioClip::decode(bytes, &out.error);
        if (!out.clip) out.error = file.string() + ": " + out.error;
        return out;
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace

DeferredClip::DeferredClip(std::string path, const std::filesystem::path& file)
    : path_(std::move(path)), decoded_(ClipDecoder::instance().enqueue(file)) {}

std::shared_ptr<eng::AudioClip> DeferredClip::get() const {
    // No future means no file was queued, as for a default-made clip or a missing sound; the codec
    // has already warned about the latter.
    if (!decoded_.valid()) return nullptr;
    const Decoded& decoded = decoded_.get();
    // The flag is shared between copies, so a broken sound used by several holders is logged once,
    // not once per holder.
    if (!decoded.clip && !*reported_) {
        *reported_ = true;
        eng::Log::error("sound '" + path_ + "' not decoded: " + decoded.error);
    }
    if (decoded.clip && decoded.clip->resourcePath().empty()) decoded.clip->setResourcePath(path_);
    return decoded.clip;
}

bool DeferredClip::ready() const {
    // A zero wait only polls. Without a future get() returns null at once, so that counts as
    // ready.
    return !decoded_.valid() || decoded_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace glowcare

namespace eng {

void FieldCodec<glowcare::DeferredClip>::read(const Json& j, glowcare::DeferredClip& v, LoadContext& ctx) {
    if (!j.is_string()) ctx.fail("expected a sound path like \"sounds/uiClick\"");
    const std::string path = j.get<std::string>();
    std::optional<std::filesystem::path> file;
    if (Resources* resources = ctx.resources()) {
        // A name with an extension is looked up as written; "sounds/uiClick" is tried as .wav,
        // then as .ogg. Any dot in the last part counts, so "sounds/pop.2" is looked up unchanged.
        if (std::filesystem::path(path).has_extension())
            file = resources->find(path);
        else if (!(file = resources->find(path + ".wav")))
            file = resources->find(path + ".ogg");
    }
    if (!file) {
        ctx.warn("no sound '" + path + "' (.wav or .ogg) in the content folders");
        // The name is kept without a file, so write() still gives back what the data said.
        v = glowcare::DeferredClip(path);
        return;
    }
    v = glowcare::DeferredClip(path, *file);
}

}  // namespace eng
