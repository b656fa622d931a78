#pragma once

namespace Ogre
{
// One thread's value for one ThreadLocal holder, owned by that thread's table.
class TLSAbstractSlot
{
public:
    TLSAbstractSlot() = default;
    TLSAbstractSlot(const TLSAbstractSlot&) = delete;
    TLSAbstractSlot& operator=(const TLSAbstractSlot&) = delete;
    virtual ~TLSAbstractSlot() = default;
};
} // namespace Ogre
