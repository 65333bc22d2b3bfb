#pragma once
// Qt hands work to a pooled thread, and a queued call back to the engine's
// thread, under its own locks, which ThreadSanitizer cannot see in a Qt that
// was not built with it. Handing over and taking over mark those two points
// for it, so that a report means a real race of the program's; in any other
// build they are nothing.

namespace kovrin {

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
// One address for every hand-over: taking over orders after all earlier ones.
inline char HandoverMark;
inline void HandOver() {
    __tsan_release(&HandoverMark);
}
inline void TakeOver() {
    __tsan_acquire(&HandoverMark);
}
#else
inline void HandOver() {}
inline void TakeOver() {}
#endif

} // namespace kovrin
