#pragma once

namespace eng {

/// What a scratch brush does: Erase makes the covering sprite transparent, Restore paints it back.
enum class ScratchMode { Erase = 0, Restore = 1 };

}  // namespace eng
