#pragma once
// Lets a callback handed to another system or a worker (a rewarded ad's reward, the store's answer)
// outlive the component that asked: it runs only while its owner lives, and does nothing once the
// owner's scene has ended.
#include <memory>
#include <utility>

namespace eng {

class LifeToken {
public:
    template <class F>
    auto guard(F fn) const {
        return [alive = std::weak_ptr<const char>(token_), fn = std::move(fn)](auto&&... args) {
            if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
};

}  // namespace eng
