#pragma once
// Lets a callback handed to an ad network (a rewarded ad's reward) outlive the component that asked:
// it runs only while its owner lives.
#include <memory>
#include <utility>

namespace ov {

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

}  // namespace ov
