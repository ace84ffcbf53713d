/*
 * Reads physical memory once, at construction; the default size stays if either query fails.
 */
#include "engine/platform/device.h"

#include <unistd.h>

namespace eng {

Device::Device() {
    long pages = ::sysconf(_SC_PHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && pageSize > 0)
        physicalMB_ = static_cast<int>((static_cast<long long>(pages) * pageSize) / (1024 * 1024));
}

}  // namespace eng
