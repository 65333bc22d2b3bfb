#pragma once
// FLINT keeps a cache of integers for each thread, which the thread gives
// back with flint_cleanup() before it ends; a pooled worker thread outlives
// every job, so its cache would never be given back. A job that computes with
// FLINT on a worker therefore holds a FlintThreadCleanup, which gives the
// cache back when the job is done. Values the job made stay valid wherever
// they go: only what the thread keeps for later use is released. A thread
// of a process that has not loaded FLINT has nothing to give back, and the
// clean-up must not load it (core/flint_library.h).

#include "core/flint_library.h"

#include <flint/flint.h>

namespace kovrin {

class FlintThreadCleanup {
public:
    FlintThreadCleanup() = default;
    ~FlintThreadCleanup() {
        if (FlintLoaded()) {
            flint_cleanup();
        }
    }
    FlintThreadCleanup(const FlintThreadCleanup&) = delete;
    FlintThreadCleanup& operator=(const FlintThreadCleanup&) = delete;
};

} // namespace kovrin
