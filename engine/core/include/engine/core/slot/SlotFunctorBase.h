#pragma once
#include "engine/core/memory/AllocatedObject.h"

namespace Ogre
{
class DownloadMessage;

// A heap functor that handles one delivered message; true means it handled it.
// Functors live in the engine allocator (general category).
class SlotFunctorBase : public Ext::GeneralAllocatedObject
{
public:
    virtual ~SlotFunctorBase() = default;
    virtual bool operator()(DownloadMessage& message) = 0;
};
} // namespace Ogre
