#pragma once
#include "engine/core/node/ComputeNode.h"

#include <OgreVector.h>

namespace Ogre
{
// out = -in.
class ReverseVectorNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(ReverseVectorNode)

public:
    ReverseVectorNode();

    void compute(Plug* plug) override;

    // Builds and registers the class's property set.
    static void registerProperties();

private:
    Vector4 mOut = Vector4::ZERO;
    Vector4 mIn = Vector4::ZERO;
};
} // namespace Ogre
