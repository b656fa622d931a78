#pragma once
#include "platform/thread/CriticalSection.h"

#include <cstdint>

// The link's lock: re-entrant; when made disabled, entering and leaving do nothing.
class CCriticalSection
{
public:
    explicit CCriticalSection(bool enabled = true) : m_enabled(enabled ? 1 : 0) {}
    virtual ~CCriticalSection() = default;
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;

    void enter()
    {
        if (m_enabled == 1)
            m_section.lock();
    }
    void leave()
    {
        if (m_enabled == 1)
            m_section.unlock();
    }

private:
    Platform::CriticalSection m_section;
    std::int32_t m_enabled;
};
