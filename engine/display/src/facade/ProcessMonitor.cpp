#include "engine/display/facade/ProcessMonitor.h"

#include <OgreRoot.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <sys/times.h>
#include <unistd.h>

namespace Ogre
{
namespace
{
ProcessMonitor* s_monitor = nullptr;

std::uint64_t tickMs()
{
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Kernel plus user time of this process in milliseconds; false when unreadable.
bool processTimeMs(std::uint64_t& ms)
{
    struct tms t;
    if (::times(&t) == static_cast<clock_t>(-1))
        return false;
    const long ticks = ::sysconf(_SC_CLK_TCK);
    if (ticks <= 0)
        return false;
    ms = static_cast<std::uint64_t>(t.tms_utime + t.tms_stime) * 1000u / static_cast<std::uint64_t>(ticks);
    return true;
}

// "VmRSS" and "VmSwap" of /proc/self/status in bytes.
void memoryCounters(std::uint64_t& workingSet, std::uint64_t& pageFile)
{
    workingSet = pageFile = 0;
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return;
    char line[256];
    while (std::fgets(line, sizeof line, f))
    {
        unsigned long long kb = 0;
        if (std::sscanf(line, "VmRSS: %llu kB", &kb) == 1)
            workingSet = kb * 1024u;
        else if (std::sscanf(line, "VmSwap: %llu kB", &kb) == 1)
            pageFile = kb * 1024u;
    }
    std::fclose(f);
}

float megabytes(std::uint64_t bytes)
{
    return static_cast<float>(bytes) * (1.0f / 1024.0f) * (1.0f / 1024.0f);
}
} // namespace

ProcessMonitor::ProcessMonitor(FrameSource frames) : mFrames(std::move(frames))
{
    const long count = ::sysconf(_SC_NPROCESSORS_ONLN);
    mProcessors = count > 0 ? static_cast<unsigned>(count) : 1u;
    mFrame = currentFrame();
    mLastSampleMs = tickMs();
    processTimeMs(mLastProcessMs);
    memoryCounters(mWorkingSet, mPageFile);
    s_monitor = this;
}

ProcessMonitor::~ProcessMonitor()
{
    if (s_monitor == this)
        s_monitor = nullptr;
}

ProcessMonitor* ProcessMonitor::getSingletonPtr()
{
    return s_monitor;
}

unsigned long ProcessMonitor::currentFrame() const
{
    if (mFrames)
        return mFrames();
    Root* root = Root::getSingletonPtr();
    return root ? root->getNextFrameNumber() : 0;
}

void ProcessMonitor::refreshIfNewFrame()
{
    const unsigned long frame = currentFrame();
    if (frame == mFrame)
        return;
    mFrame = frame;
    refresh();
}

void ProcessMonitor::refresh()
{
    // GL reports no free video memory.
    mVideoMemory = 0;
    memoryCounters(mWorkingSet, mPageFile);
    const std::uint64_t now = tickMs();
    if (now - mLastSampleMs < 140)
        return;
    std::uint64_t processMs = 0;
    if (!processTimeMs(processMs))
    {
        mCpu = -1.0f;
        return;
    }
    const double elapsed = static_cast<double>(now - mLastSampleMs);
    mCpu = static_cast<float>((static_cast<double>(processMs - mLastProcessMs) * 100.0 / elapsed) / mProcessors);
    mLastSampleMs = now;
    mLastProcessMs = processMs;
}

std::uint32_t ProcessMonitor::getVideoMemory()
{
    refreshIfNewFrame();
    return mVideoMemory;
}

std::uint64_t ProcessMonitor::getWorkingSet()
{
    refreshIfNewFrame();
    return mWorkingSet;
}

std::uint64_t ProcessMonitor::getPageFileUsage()
{
    refreshIfNewFrame();
    return mPageFile;
}

float ProcessMonitor::getCpuUsage()
{
    refreshIfNewFrame();
    return mCpu;
}

float ProcessMonitor::getVideoMemoryMB()
{
    return megabytes(getVideoMemory());
}

float ProcessMonitor::getWorkingSetMB()
{
    return megabytes(getWorkingSet());
}

float ProcessMonitor::getPageFileUsageMB()
{
    return megabytes(getPageFileUsage());
}
} // namespace Ogre
