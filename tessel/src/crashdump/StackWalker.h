#pragma once
#include <cstddef>
#include <cstdint>

namespace Tessel
{
// The call stack of the crashing thread through the unwinder, with names, files
// and lines from the program's symbols and debug information (libbacktrace).
class StackWalker
{
public:
    static const int MaxFrames = 128;

    struct Frame
    {
        std::uint64_t pc;
        std::uint64_t cfa; // the frame's canonical frame address
        bool exact;        // pc is the faulting instruction, not a return address
    };
    struct Symbol
    {
        char name[1025];
        std::uint64_t displacement;
        bool named;
        bool hasDisplacement; // named from the symbol table, not only the debug information
        char file[520];
        int line;
    };

    // Loads the symbol state once; done when the handler is installed.
    static bool prepare();
    static int lastError();
    // Frames from the caller's point outward.
    static int capture(Frame* frames, int max);
    static void describe(const Frame& frame, Symbol& out);
};
} // namespace Tessel
