#include "tessel/process/ClientCounter.h"

#include "platform/process/NamedLock.h"

namespace
{
const char* const SlotNames[3] = {
    "{5652DA9F-1CA3-430E-BA48-1525B8846640}",
    "{B5CADD5A-038A-43EF-B90C-F978DC6234AA}",
    "{62715A32-11F4-41B5-8039-54C69BD7CD89}",
};

Platform::NamedLock& heldSlot()
{
    static Platform::NamedLock s_slot;
    return s_slot;
}
} // namespace

ClientExistNumber ControlCreating()
{
    // A repeated call gives back the slot held so far instead of leaking it.
    Platform::NamedLock& held = heldSlot();
    held.close();
    for (int taken = 0; taken < 3; ++taken)
    {
        // A slot that cannot be created at all counts as free: the caller
        // then holds nothing, as with a failed creation.
        if (held.acquire(SlotNames[taken]) != Platform::NamedLock::AlreadyHeld)
            return static_cast<ClientExistNumber>(taken);
    }
    return ClientExistThree;
}

void CloseControlHandle()
{
    heldSlot().close();
}
