/*
 * Moves actions between two vectors: Enqueue fills one under the lock, and Tick swaps it with the
 * empty one and runs the batch unlocked. Swapping and clearing keep both buffers' capacity for
 * reuse.
 */
#include "monetization/sdk/thread_dispatcher.h"

#include "monetization/sdk/guarded_call.h"
#include "monetization/sdk/monetization_constants.h"
#include "monetization/sdk/outside_services.h"

namespace ov {
namespace {
constexpr std::size_t kInitialCapacity = 16;

void reportFailure(const std::exception& e) {
    if (MonetizationConstants::UseLogs())
        Message::LogException(Tag::Dispatcher, e);
    else
        OutsideServices::appMetrica().ReportUnhandledException(formatException(e));
}
}  // namespace

CustomDispatcher::CustomDispatcher() {
    adEventsQueue.reserve(kInitialCapacity);
    running_.reserve(kInitialCapacity);
}

void CustomDispatcher::Enqueue(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    adEventsQueue.push_back(std::move(action));
    adEventsQueueEmpty.store(false, std::memory_order_release);
}

void CustomDispatcher::Tick() {
    if (adEventsQueueEmpty.load(std::memory_order_acquire)) return;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            // The flag is set under the lock Enqueue also takes; otherwise an action added between
            // the check and the store could be left waiting behind a true flag.
            if (adEventsQueue.empty()) {
                adEventsQueueEmpty.store(true, std::memory_order_release);
                return;
            }
            running_.swap(adEventsQueue);
        }
        for (auto& action : running_) {
            if (action) runCatching(action, reportFailure);
        }
        running_.clear();
    }
}

// Drops waiting actions only; a batch already swapped into running_ is not touched.
void CustomDispatcher::clear() {
    std::lock_guard lock(mutex_);
    adEventsQueue.clear();
    adEventsQueueEmpty.store(true, std::memory_order_release);
}

CustomDispatcher& ThreadDispatcher::dispatcher() {
    static CustomDispatcher instance;
    return instance;
}

}  // namespace ov
