#pragma once
#include "platform/thread/CriticalSection.h"

// The one lock around the scene grid's cell flags: the path worker reads them
// while the main thread changes them.
class TileMutex
{
public:
    static TileMutex& instance();

    TileMutex() = default;
    virtual ~TileMutex() = default;
    TileMutex(const TileMutex&) = delete;
    TileMutex& operator=(const TileMutex&) = delete;

    void lock() { m_section.lock(); }
    void unlock() { m_section.unlock(); }

private:
    Platform::CriticalSection m_section;
};
