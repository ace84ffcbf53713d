#pragma once
// Whether this build may start threads. The browser build runs without WebAssembly threads: what the
// desktop build hands to worker threads (picture and sound decoding, the simulated services'
// deliveries, the not-responding watchdog) runs on the main loop there, through the same interfaces.
namespace eng {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

}  // namespace eng
