// Crashes on purpose for the crash-report tests, in the folder it is started in.
//   tessel_crash_child write0      write to address 0 with the client's settings
//   tessel_crash_child nested      crash again inside the listener
//   tessel_crash_child listener    a listener that rewrites a line and ends the process
//   tessel_crash_child plain       untimed names, no dump file
#include "tessel/crashdump/CrashDump.h"
#include "tessel/crashdump/ModuleVersion.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

TESSEL_MODULE_VERSION(1, 2, 3, 4, "Korvellin test", "Crash child", "Crashes on purpose");

// Left to the hardware even in sanitizer builds: the crash handler is what is tested.
extern "C" __attribute__((noinline, no_sanitize("undefined", "address"))) void
crashByWritingToNull(volatile int* target)
{
    *target = 42;
}

namespace
{
struct Listener : Tessel::ICrashDumpListener
{
    bool nested = false;
    void onCrash(Tessel::ICrashDump*) override
    {
        if (nested)
            crashByWritingToNull(nullptr);
    }
    void onReportReady(Tessel::ICrashDump* dump, const Tessel::CrashContext*) override
    {
        dump->writeLine("listener was here");
    }
    int getFilterResult(Tessel::ICrashDump*, const Tessel::CrashContext*) override
    {
        return Tessel::CRASH_EXECUTE_HANDLER;
    }
    void onReportLine(Tessel::ICrashDump*, char* line, int capacity) override
    {
        if (std::strncmp(line, "Call stack:", 11) == 0)
            std::snprintf(line, static_cast<std::size_t>(capacity), "CALL STACK (rewritten):\n");
    }
};
} // namespace

int main(int argc, char** argv)
{
    // No core files in the test's folder.
    struct rlimit none = {0, 0};
    setrlimit(RLIMIT_CORE, &none);
    const char* mode = argc > 1 ? argv[1] : "write0";
    Tessel::installCrashDump();
    static Listener listener;
    if (std::strcmp(mode, "plain") == 0)
    {
        Tessel::setCrashDumpLocation("out", "Plain", false);
        Tessel::setCrashSection(Tessel::CCrashDump::SectionDump, 0);
    }
    else
        Tessel::setCrashDumpLocation(".", "Client", true);
    if (std::strcmp(mode, "nested") == 0 || std::strcmp(mode, "listener") == 0)
    {
        listener.nested = std::strcmp(mode, "nested") == 0;
        Tessel::setCrashListener(&listener);
    }
    crashByWritingToNull(nullptr);
    std::puts("not reached");
    return 0;
}
