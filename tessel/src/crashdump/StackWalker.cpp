#include "StackWalker.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <unwind.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace Tessel
{
namespace
{
backtrace_state* s_state = nullptr;
int s_error = 0;
// Room for demangled names, malloc'ed up front for __cxa_demangle.
char* s_demangled = nullptr;
std::size_t s_demangledSize = 0;

void onError(void*, const char*, int errnum)
{
    s_error = errnum > 0 ? errnum : -1;
}

struct CaptureState
{
    StackWalker::Frame* frames;
    int max;
    int count;
};

_Unwind_Reason_Code onFrame(struct _Unwind_Context* context, void* arg)
{
    CaptureState* s = static_cast<CaptureState*>(arg);
    if (s->count >= s->max)
        return _URC_END_OF_STACK;
    int beforeInsn = 0;
    std::uint64_t pc = _Unwind_GetIPInfo(context, &beforeInsn);
    if (pc == 0)
        return _URC_END_OF_STACK;
    s->frames[s->count++] = StackWalker::Frame{pc, _Unwind_GetCFA(context), beforeInsn != 0};
    return _URC_NO_REASON;
}

void copyText(char* out, std::size_t capacity, const char* text)
{
    std::strncpy(out, text ? text : "", capacity - 1);
    out[capacity - 1] = '\0';
}

const char* demangle(const char* name)
{
    if (!name || name[0] != '_' || name[1] != 'Z' || !s_demangled)
        return name;
    int status = 0;
    std::size_t size = s_demangledSize;
    char* out = abi::__cxa_demangle(name, s_demangled, &size, &status);
    if (status != 0 || !out)
        return name;
    s_demangled = out;
    s_demangledSize = size > s_demangledSize ? size : s_demangledSize;
    return out;
}

void onSymbol(void* data, uintptr_t pc, const char* name, uintptr_t value, uintptr_t)
{
    StackWalker::Symbol* s = static_cast<StackWalker::Symbol*>(data);
    if (!name)
        return;
    copyText(s->name, sizeof(s->name), demangle(name));
    s->displacement = pc - value;
    s->named = true;
    s->hasDisplacement = true;
}

int onLine(void* data, uintptr_t, const char* file, int line, const char* function)
{
    StackWalker::Symbol* s = static_cast<StackWalker::Symbol*>(data);
    if (file && !s->file[0])
    {
        copyText(s->file, sizeof(s->file), file);
        s->line = line;
    }
    if (function && !s->named)
    {
        copyText(s->name, sizeof(s->name), demangle(function));
        s->named = true;
    }
    return 1; // the innermost (inlined) entry is enough
}
} // namespace

bool StackWalker::prepare()
{
    if (!s_demangled)
    {
        s_demangledSize = 4096;
        s_demangled = static_cast<char*>(std::malloc(s_demangledSize));
    }
    if (!s_state)
        s_state = backtrace_create_state(nullptr, 1, onError, nullptr);
    if (!s_state && s_error == 0)
        s_error = errno ? errno : -1;
    return s_state != nullptr;
}

int StackWalker::lastError()
{
    return s_error;
}

int StackWalker::capture(Frame* frames, int max)
{
    CaptureState s{frames, max, 0};
    _Unwind_Backtrace(onFrame, &s);
    return s.count;
}

void StackWalker::describe(const Frame& frame, Symbol& out)
{
    std::memset(&out, 0, sizeof(out));
    if (!s_state)
        return;
    // A return address belongs to the call before it.
    std::uint64_t pc = frame.exact ? frame.pc : frame.pc - 1;
    backtrace_syminfo(s_state, pc, onSymbol, onError, &out);
    if (out.hasDisplacement)
        out.displacement = frame.pc - (pc - out.displacement);
    backtrace_pcinfo(s_state, pc, onLine, onError, &out);
}
} // namespace Tessel
