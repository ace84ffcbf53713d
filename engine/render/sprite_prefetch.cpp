#include "engine/render/sprite_prefetch.h"

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_set>

#include "engine/core/threads.h"
#include "engine/data/resources.h"
#include "engine/render/sprite.h"

namespace eng {
namespace {

struct Picture {
    std::string path;  // the sprite's content path
    std::filesystem::path file;
    std::uintmax_t bytes = 0;
    std::shared_ptr<Image> image;  // written by the thread that decodes it
    bool claimed = false;          // a thread is decoding it or has; guarded by the batch's mutex
    bool done = false;             // guarded by the batch's mutex
};

/// Pictures decoding on worker threads, largest first, each claimed by whichever thread is free. The
/// thread that makes the batch decodes the largest itself before it goes on to build: that one takes
/// longest, so the build would end up waiting for it anyway.
class DecodeBatch {
public:
    explicit DecodeBatch(std::vector<Picture> pictures) : pictures_(std::move(pictures)) {
        pictures_[0].claimed = true;
        const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
        // Four at most: each worker holds a whole inflated picture while it decodes, and phones have
        // little memory to spare; more threads gain almost nothing once the largest picture is taken.
        const std::size_t workers =
            kThreadsAvailable ? std::min({cores, pictures_.size() - 1, std::size_t{4}}) : std::size_t{0};
        try {
            for (std::size_t i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            // No more threads to be had: those running, and callers of take, share the rest.
        }
        decode(0);
    }
    ~DecodeBatch() {
        for (auto& t : threads_) t.join();
    }
    DecodeBatch(const DecodeBatch&) = delete;
    DecodeBatch& operator=(const DecodeBatch&) = delete;

    std::size_t size() const { return pictures_.size(); }
    const std::string& path(std::size_t i) const { return pictures_[i].path; }

    /// The decoded picture (nullptr if it failed), once it is ready. A picture no thread has started
    /// yet the caller decodes itself; it never takes on another, which could be far larger.
    std::shared_ptr<Image> take(std::size_t i) {
        {
            std::unique_lock lock(mutex_);
            if (pictures_[i].claimed) {
                ready_.wait(lock, [&] { return pictures_[i].done; });
                return std::move(pictures_[i].image);
            }
            pictures_[i].claimed = true;
        }
        decode(i);
        std::lock_guard lock(mutex_);
        return std::move(pictures_[i].image);
    }

private:
    void work() {
        for (std::size_t i = claimNext(); i < pictures_.size(); i = claimNext()) decode(i);
    }
    /// The next picture no thread has claimed, now claimed by the caller; size() when none is left.
    std::size_t claimNext() {
        std::lock_guard lock(mutex_);
        while (next_ < pictures_.size() && pictures_[next_].claimed) ++next_;
        if (next_ < pictures_.size()) pictures_[next_].claimed = true;
        return next_;
    }
    void decode(std::size_t i) {
        std::shared_ptr<Image> image = Image::loadFile(pictures_[i].file);
        {
            std::lock_guard lock(mutex_);
            pictures_[i].image = std::move(image);
            pictures_[i].done = true;
        }
        ready_.notify_all();
    }

    std::vector<Picture> pictures_;
    std::mutex mutex_;
    std::size_t next_ = 1;  // where workers look for the next unclaimed picture; the first is the maker's
    std::condition_variable ready_;
    std::vector<std::thread> threads_;
};

bool mayNameAsset(const std::string& s) {
    return s.size() > 2 && s.size() < 256 && s[0] != '#' && s.find('/') != std::string::npos &&
           s.find(' ') == std::string::npos;
}

std::vector<Picture> picturesToDecode(Resources& resources, const std::vector<std::string>& strings) {
    std::vector<Picture> pictures;
    std::unordered_set<std::string> seen;
    for (const std::string& s : strings) {
        if (!mayNameAsset(s) || !seen.insert(s).second || resources.isCached(typeid(Sprite), s)) continue;
        auto file = resources.find(s + ".png");
        if (!file) continue;
        std::error_code ec;
        const std::uintmax_t bytes = std::filesystem::file_size(*file, ec);
        pictures.push_back({s, std::move(*file), ec ? 0 : bytes, nullptr, false, false});
    }
    // Largest first, so a big picture does not start last and keep everything else waiting.
    std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) { return a.bytes > b.bytes; });
    return pictures;
}

}  // namespace

void prefetchSprites(Resources& resources, const std::vector<std::string>& strings) {
    std::vector<Picture> pictures = picturesToDecode(resources, strings);
    if (pictures.empty()) return;
    auto batch = std::make_shared<DecodeBatch>(std::move(pictures));
    for (std::size_t i = 0; i < batch->size(); ++i)
        resources.addPending(typeid(Sprite), batch->path(i), [batch, i, &resources]() -> std::shared_ptr<Asset> {
            std::shared_ptr<Image> image = batch->take(i);
            if (!image) return nullptr;
            return Sprite::fromImage(resources, batch->path(i), std::move(image));
        });
}

}  // namespace eng
