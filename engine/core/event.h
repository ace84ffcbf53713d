#pragma once
// Typed multicast event. Handlers may add or remove handlers (themselves included) while the event
// is being raised: removal takes effect at once, additions are called from the next raise on.
#include <cstdint>
#include <deque>
#include <functional>

namespace eng {

using HandlerId = std::uint32_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    HandlerId add(Handler handler) {
        if (!handler) return 0;
        slots_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    void remove(HandlerId id) {
        for (auto& s : slots_)
            if (s.id == id) {
                s.removed = true;
                dirty_ = true;
            }
        compact();
    }
    void clear() {
        for (auto& s : slots_) s.removed = true;
        dirty_ = true;
        compact();
    }
    void raise(Args... args) {
        ++depth_;
        // Slots live in a deque, so a handler appended mid-raise does not move the one being called.
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (!slots_[i].removed) slots_[i].fn(args...);
        --depth_;
        compact();
    }
    void operator()(Args... args) { raise(args...); }
    std::size_t size() const {
        std::size_t n = 0;
        for (auto& s : slots_) n += s.removed ? 0 : 1;
        return n;
    }
    bool empty() const { return size() == 0; }

private:
    struct Slot {
        HandlerId id;
        Handler fn;
        bool removed = false;  // the function itself is freed only when no raise is running
    };
    void compact() {
        if (depth_ > 0 || !dirty_) return;
        std::erase_if(slots_, [](const Slot& s) { return s.removed; });
        dirty_ = false;
    }
    std::deque<Slot> slots_;
    HandlerId lastId_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace eng
