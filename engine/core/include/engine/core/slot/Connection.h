#pragma once
#include "engine/core/pointer/ReferenceCounter.h"
#include "engine/core/pointer/ReleasePolicyDelete.h"
#include "engine/core/pointer/SharedPtr.h"
#include "engine/core/slot/BoundSlot.h"

namespace Ogre
{
// The handle a subscriber keeps; the bound slot goes with the last handle. An empty
// connection means nothing was subscribed.
using Connection = Ext::SharedPtr<BoundSlot, ReferenceCounter, ReleasePolicyDelete<BoundSlot>>;
} // namespace Ogre
