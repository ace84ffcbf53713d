/*
 * Makes the coroutine support types available under their standard names. The fallback has to sit
 * in namespace std, since the compiler itself looks there for coroutine_traits, to find a
 * coroutine's promise type, and for coroutine_handle. A handle is a bare pointer to the
 * coroutine's frame: copies share the frame, and it is freed by an explicit destroy() or when the
 * coroutine runs to its end without a final suspension.
 */
#pragma once
// <coroutine>, or where the standard library lacks it (libc++ 13 of the browser build has only
// <experimental/coroutine>) the few pieces routines use, written on the compiler's coroutine built-ins.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <cstddef>
#include <memory>
#include <type_traits>

namespace std {

// Left empty so that a return type without promise_type yields traits without that member, not an
// error inside this header.
template <class R, class = void>
struct coroutine_traits_base {};
template <class R>
struct coroutine_traits_base<R, void_t<typename R::promise_type> > {
    using promise_type = typename R::promise_type;
};
template <class R, class... Args>
struct coroutine_traits : coroutine_traits_base<R> {};

template <class Promise = void>
struct coroutine_handle;

template <>
struct coroutine_handle<void> {
    constexpr coroutine_handle() noexcept = default;
    constexpr coroutine_handle(nullptr_t) noexcept {}
    static constexpr coroutine_handle from_address(void* address) noexcept { return coroutine_handle(address); }
    constexpr void* address() const noexcept { return frame_; }
    constexpr explicit operator bool() const noexcept { return frame_ != nullptr; }
    // Like resume() and destroy(), valid only for a non-null handle whose coroutine is suspended.
    bool done() const { return __builtin_coro_done(frame_); }
    void resume() const { __builtin_coro_resume(frame_); }
    void operator()() const { resume(); }
    void destroy() const { __builtin_coro_destroy(frame_); }

protected:
    constexpr explicit coroutine_handle(void* frame) noexcept : frame_(frame) {}
    void* frame_ = nullptr;
};

// Adds no data to its base, so converting to coroutine_handle<> loses only the promise type.
template <class Promise>
struct coroutine_handle : coroutine_handle<> {
    constexpr coroutine_handle() noexcept = default;
    constexpr coroutine_handle(nullptr_t) noexcept {}
    static constexpr coroutine_handle from_address(void* address) noexcept { return coroutine_handle(address); }
    static coroutine_handle from_promise(Promise& promise) noexcept {
        // The last argument picks the direction: true goes from promise to frame, false from frame
        // to promise. Both need the promise's alignment to find the offset.
        return coroutine_handle(__builtin_coro_promise(std::addressof(promise), alignof(Promise), true));
    }
    Promise& promise() const {
        return *static_cast<Promise*>(__builtin_coro_promise(this->frame_, alignof(Promise), false));
    }

private:
    constexpr explicit coroutine_handle(void* frame) noexcept : coroutine_handle<>(frame) {}
};

constexpr bool operator==(coroutine_handle<> a, coroutine_handle<> b) noexcept { return a.address() == b.address(); }

struct suspend_always {
    constexpr bool await_ready() const noexcept { return false; }
    constexpr void await_suspend(coroutine_handle<>) const noexcept {}
    constexpr void await_resume() const noexcept {}
};
struct suspend_never {
    constexpr bool await_ready() const noexcept { return true; }
    constexpr void await_suspend(coroutine_handle<>) const noexcept {}
    constexpr void await_resume() const noexcept {}
};

}  // namespace std
#endif
