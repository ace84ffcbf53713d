#pragma once
// Counts heap allocations made while an AllocCounter lives, through a replaced global operator new.
// Include it in exactly one translation unit of a benchmark executable.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long> allocations{0};
inline std::atomic<bool> counting{false};

class AllocCounter {
public:
    AllocCounter() : start_(allocations.load()) { counting = true; }
    ~AllocCounter() { counting = false; }
    long count() const { return allocations.load() - start_; }

private:
    long start_;
};
}  // namespace bench

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (bench::counting) ++bench::allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
