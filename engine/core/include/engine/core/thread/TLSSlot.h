#pragma once
#include "engine/core/thread/TLSAbstractSlot.h"

namespace Ogre
{
template <class T> class TLSSlot : public TLSAbstractSlot
{
public:
    T value{};
};
} // namespace Ogre
