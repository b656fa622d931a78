#pragma once
#include <cstdint>

namespace Tessel
{
// What the crash handler knows of a fault, in the platform's exception terms:
// the exception code (0xC0000005 for an access violation ...), the faulting
// instruction, the exception's parameters and the signal's machine context.
struct CrashContext
{
    std::uint32_t code = 0;
    std::uint64_t address = 0;
    std::uint32_t parameterCount = 0;
    // Access violation: 1 for a write (0 for a read), then the address touched.
    std::uint64_t parameters[2] = {0, 0};
    int signal = 0;
    // The signal's ucontext_t, or null.
    const void* machine = nullptr;
};

// What the filter returns, as the platform numbers it.
enum CrashFilterResult
{
    CRASH_CONTINUE_EXECUTION = -1, // retry the faulting instruction
    CRASH_CONTINUE_SEARCH = 0,     // default handling: the process dies of its signal
    CRASH_EXECUTE_HANDLER = 1,     // the process ends at once
};
} // namespace Tessel
