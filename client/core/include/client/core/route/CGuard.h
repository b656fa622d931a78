#pragma once
#include "client/core/route/CCriticalSection.h"

// Holds a CCriticalSection for the life of a scope.
class CGuard
{
public:
    explicit CGuard(CCriticalSection* section) : m_section(section)
    {
        if (m_section)
            m_section->enter();
    }
    virtual ~CGuard()
    {
        if (m_section)
            m_section->leave();
    }
    CGuard(const CGuard&) = delete;
    CGuard& operator=(const CGuard&) = delete;

private:
    CCriticalSection* m_section;
};
