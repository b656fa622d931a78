#pragma once
#include "platform/wait/WaitHandle.h"

namespace Platform
{
// An auto-reset event over eventfd: set signals it, one successful wait resets it.
class WaitEvent : public WaitHandle
{
public:
    WaitEvent();
    bool set();
    void reset() { consume(); }
};
} // namespace Platform
