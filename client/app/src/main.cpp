// The client's entry point: crash reports, the launch hand-over, then the frame.
#include "client/core/frame/CDriverFrame.h"
#include "client/core/globalprovider/GlobalProvider.h"
#include "platform/process/QuitSignal.h"
#include "platform/time/Clock.h"
#include "tessel/crashdump/CrashDump.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace
{
// --data DIR: run in another client folder (the working directory by default).
bool enterClientFolder(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--data") != 0)
            continue;
        if (i + 1 >= argc || ::chdir(argv[i + 1]) != 0)
        {
            std::fprintf(stderr, "korvellin-client: cannot enter client folder %s\n", i + 1 < argc ? argv[i + 1] : "");
            return false;
        }
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    if (!enterClientFolder(argc, argv))
        return -1;
    std::srand(static_cast<unsigned>(Platform::Clock::tickMs()));
    Tessel::installCrashDump();
    Tessel::setCrashDumpLocation(".", "Client", true);
    Platform::QuitSignal::install();

    GlobalProvider& provider = GlobalProvider::instance();
    if (!provider.loadLaunchConfig())
        return -1;

    CDriverFrame* frame = new CDriverFrame(provider);
    if (!frame->init())
    {
        frame->shutdown();
        delete frame;
        return -1;
    }
    frame->run();
    frame->shutdown();
    delete frame;
    return 0;
}
