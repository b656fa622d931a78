#pragma once
#include "engine/core/node/ComputeNode.h"

#include <OgreVector.h>

namespace Ogre
{
// out = the length of in.
class VectorLengthNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(VectorLengthNode)

public:
    VectorLengthNode();

    void compute(Plug* plug) override;

    // Builds and registers the class's property set.
    static void registerProperties();

private:
    float mOut = 0.0f;
    Vector3 mIn = Vector3::ZERO;
};
} // namespace Ogre
