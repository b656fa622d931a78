#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/pointer/SharedPtr.h"

namespace Ogre
{
// One rendered character handed out by a logical font.
class ICharRenderable : public Ext::GeneralAllocatedObject
{
public:
    virtual ~ICharRenderable() = default;
};
using CharRenderablePtr = Ext::SharedPtr<ICharRenderable>;
} // namespace Ogre
