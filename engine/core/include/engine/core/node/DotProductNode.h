#pragma once
#include "engine/core/node/ComputeNode.h"

#include <OgreVector.h>

namespace Ogre
{
// out = the dot product of the four components.
class DotProductNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(DotProductNode)

public:
    DotProductNode();

    void compute(Plug* plug) override;

    // Builds and registers the class's property set.
    static void registerProperties();

private:
    float mOut = 0.0f;
    Vector4 mInput1 = Vector4::ZERO;
    Vector4 mInput2 = Vector4::ZERO;
};
} // namespace Ogre
