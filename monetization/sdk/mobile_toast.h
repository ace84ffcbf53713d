#pragma once
#include <string>

namespace ov {

/// A short system toast; a platform failure is written to the engine log only.
class MobileToast {
public:
    static void Show(const std::string& message, bool isLong);
};

}  // namespace ov
