// Edge coverage for AFL++ from gcc's own -fsanitize-coverage=trace-pc: every call marks the edge from
// the previous block in AFL++'s shared map, as AFL++'s own instrumentation does. Used only by the
// fuzzing build (scripts/fuzz.sh); its runtime and driver supply the map and the persistent loop.
#include <cstdint>

extern "C" {

extern uint8_t* __afl_area_ptr;

namespace {
thread_local uintptr_t g_previous = 0;
}

__attribute__((no_sanitize_coverage, no_sanitize("address", "undefined"))) void __sanitizer_cov_trace_pc()
{
    uintptr_t pc = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
    uintptr_t current = ((pc ^ (pc >> 12)) * 0x9E3779B1u >> 16) & 0xFFFF;
    __afl_area_ptr[current ^ g_previous]++;
    g_previous = current >> 1;
}

// gcc also reports floating-point comparisons, which AFL++'s runtime does not log.
__attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpf(float, float) {}
__attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpd(double, double) {}

} // extern "C"
