#pragma once
#include <cstdint>
#include <functional>

namespace Ogre
{
// The process's own figures, read from /proc/self at most once a frame.
class ProcessMonitor
{
public:
    // The frame number source; the engine root's frame count by default.
    using FrameSource = std::function<unsigned long()>;

    explicit ProcessMonitor(FrameSource frames = FrameSource());
    ~ProcessMonitor();
    ProcessMonitor(const ProcessMonitor&) = delete;
    ProcessMonitor& operator=(const ProcessMonitor&) = delete;

    static ProcessMonitor* getSingletonPtr();

    std::uint32_t getVideoMemory();
    std::uint64_t getWorkingSet();
    std::uint64_t getPageFileUsage();
    float getCpuUsage(); // -1 when the process times cannot be read
    float getVideoMemoryMB();
    float getWorkingSetMB();
    float getPageFileUsageMB();
    unsigned getProcessorCount() const { return mProcessors; }

private:
    void refreshIfNewFrame();
    void refresh();
    unsigned long currentFrame() const;

    FrameSource mFrames;
    std::uint32_t mVideoMemory = 0;
    std::uint64_t mWorkingSet = 0;
    std::uint64_t mPageFile = 0;
    float mCpu = 0.0f;
    unsigned long mFrame = 0;
    unsigned mProcessors = 1;
    std::uint64_t mLastSampleMs = 0;
    std::uint64_t mLastProcessMs = 0;
};
} // namespace Ogre
