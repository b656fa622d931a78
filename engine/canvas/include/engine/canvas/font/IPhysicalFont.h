#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/name/TOgreName.h"
#include "engine/core/pointer/SharedPtr.h"

namespace Ogre
{
// A font file opened as a face.
class IPhysicalFont : public Ext::GeneralAllocatedObject
{
public:
    virtual ~IPhysicalFont() = default;
    virtual const TOgreName& getName() const = 0;
    virtual TOgreName getFileName() const = 0;
};
using PhysicalFontPtr = Ext::SharedPtr<IPhysicalFont>;

class IFontSize : public Ext::GeneralAllocatedObject
{
public:
    virtual ~IFontSize() = default;
};
} // namespace Ogre
