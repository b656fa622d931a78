#include "engine/core/exception/CallStackWalker.h"

#include <backtrace.h>
#include <cxxabi.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Ogre
{
namespace
{
// libbacktrace's state cannot be freed; one serves every thread for the whole run.
backtrace_state* sharedState()
{
    static backtrace_state* const state = backtrace_create_state(nullptr, 1, nullptr, nullptr);
    return state;
}

struct WalkContext
{
    CallStackWalker* walker;
    void (*emit)(CallStackWalker*, const char*);
    backtrace_state* state;
};

// Without debug information for a frame, the symbol table may still name it.
std::string symbolName(backtrace_state* state, std::uintptr_t pc)
{
    std::string name;
    backtrace_syminfo(
        state, pc,
        [](void* data, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t)
        {
            if (symbol)
                *static_cast<std::string*>(data) = symbol;
        },
        [](void*, const char*, int) {}, &name);
    return name;
}

std::string demangle(const char* name)
{
    int status = 0;
    char* plain = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    if (status != 0 || !plain)
        return name;
    std::string text = plain;
    std::free(plain);
    return text;
}

int onFrame(void* data, std::uintptr_t pc, const char* file, int line, const char* function)
{
    const WalkContext* context = static_cast<const WalkContext*>(data);
    // The walk's end marker, not a frame.
    if (pc == UINTPTR_MAX)
        return 0;
    char address[32];
    std::snprintf(address, sizeof(address), "0x%016llx", static_cast<unsigned long long>(pc));
    std::string name = function ? std::string(function) : symbolName(context->state, pc);
    if (!name.empty())
        name = demangle(name.c_str());
    std::string text;
    if (file)
        text = std::string(file) + " (" + std::to_string(line) +
               "): " + (name.empty() ? std::string(address) : name);
    else
        text = std::string(address) + ": " + (name.empty() ? std::string("(unknown)") : name);
    context->emit(context->walker, text.c_str());
    return 0;
}

void onError(void* data, const char* message, int error)
{
    const WalkContext* context = static_cast<const WalkContext*>(data);
    const std::string text =
        std::string("call stack: ") + message + (error > 0 ? " (" + std::to_string(error) + ")" : "");
    context->emit(context->walker, text.c_str());
}
} // namespace

CallStackWalker::~CallStackWalker() = default;

void CallStackWalker::showCallstack(int skipFrames)
{
    backtrace_state* state = sharedState();
    WalkContext context{this, [](CallStackWalker* walker, const char* text) { walker->onOutput(text); },
                        state};
    if (!state)
    {
        onOutput("call stack: no backtrace state");
        return;
    }
    backtrace_full(state, 1 + skipFrames, onFrame, onError, &context);
}
} // namespace Ogre
