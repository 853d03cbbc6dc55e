#pragma once

// System libraries that SDL loads at run time (audio and video drivers) keep
// their configuration for the life of the process and are unloaded before the
// leak checker runs, so it cannot tell them from ours. Allocations made while a
// pause is alive are not reported; wrap only calls into SDL's drivers.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
namespace engine {
struct LeakCheckPause {
    LeakCheckPause() { __lsan_disable(); }
    ~LeakCheckPause() { __lsan_enable(); }
    LeakCheckPause(const LeakCheckPause&) = delete;
    LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};
}  // namespace engine
#else
namespace engine {
struct LeakCheckPause {
    LeakCheckPause() = default;
    LeakCheckPause(const LeakCheckPause&) = delete;
    LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};
}  // namespace engine
#endif
