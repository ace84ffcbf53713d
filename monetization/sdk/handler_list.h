#pragma once
// Handlers combined in subscription order, with thread-safe add and remove. Raising calls a snapshot
// of the list, each handler on its own: one that throws is logged under the list's tag and the
// others still run.
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "monetization/sdk/guarded_call.h"

namespace ov {

using HandlerId = std::uint32_t;

template <class... Args>
class HandlerList {
public:
    using Handler = std::function<void(Args...)>;

    explicit HandlerList(Tag tag) : tag_(tag) {}

    HandlerId add(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void remove(HandlerId id) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    void clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }
    bool empty() const {
        std::lock_guard lock(mutex_);
        return handlers_.empty();
    }
    std::size_t size() const {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }
    void raise(Args... args) const {
        std::vector<std::pair<HandlerId, Handler>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        // No structured binding: clang 14 cannot capture one in a lambda.
        for (auto& entry : snapshot)
            if (entry.second) runLogged(tag_, [&] { entry.second(args...); });
    }

private:
    Tag tag_;
    mutable std::mutex mutex_;
    std::vector<std::pair<HandlerId, Handler>> handlers_;
    HandlerId lastId_ = 0;
};

}  // namespace ov
