#pragma once
// Lets a callback handed to another system (a rewarded ad's reward, the store's answer) outlive the
// component that asked: it runs only while its owner lives, and does nothing once the owner's scene
// has ended. Call it on the owner's thread only: the check and the call are not one step, so run
// elsewhere the owner could die in between. A worker's answer goes back to that thread first.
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
