#pragma once
#include "engine/core/node/ComputeNode.h"

namespace Ogre
{
// Sets an entity's transparency through its entity helper; "out" passes the entity on.
// An entity without a helper gets one (kept with the entity) when it is to be less than
// opaque.
class EntityNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(EntityNode)
public:
    void compute(Plug* plug) override;
    static void registerProperties();

    OgreObject* mOut = nullptr;
    OgreObject* mInEntity = nullptr;
    float mTransparency = 1.0f;
};
} // namespace Ogre
