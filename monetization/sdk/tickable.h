#pragma once
namespace ov {

/// Per-frame work driven by the SDK's runtime component.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace ov
