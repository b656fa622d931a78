#pragma once
#include "engine/animation/skeleton/BoneAtom.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/propfunc/IAnimNode.h"

namespace Ogre
{
// The abstract face of an animation-tree node that the skeleton side and the frame
// controller use.
class AnimNodeBase : public OgreObject, public IAnimNode
{
    OGRE_DECLARE_CLASS(AnimNodeBase)
public:
    using OgreObject::OgreObject;

    // Adds the node's pose, weighted, into the atoms.
    virtual void getBontAtomList(BoneAtomList& atoms, float weight) = 0;
    virtual bool isDirty() const = 0;
    virtual void setDirty(bool dirty) = 0;
};
} // namespace Ogre
