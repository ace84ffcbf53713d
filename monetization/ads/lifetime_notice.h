#pragma once
// Lets code that keeps a pointer to an engine object it does not own (the immersive ads' canvas)
// learn that the object is gone: the flag turns false when the object, and so this component, is
// deleted.
#include <memory>

#include "engine/core/component.h"

namespace ov {

class LifetimeNotice : public eng::Component {
public:
    LifetimeNotice() : alive_(std::make_shared<bool>(true)) {}
    ~LifetimeNotice() override { *alive_ = false; }
    std::shared_ptr<const bool> alive() const { return alive_; }

private:
    std::shared_ptr<bool> alive_;
};

}  // namespace ov
