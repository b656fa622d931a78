#pragma once
#include "engine/core/node/ComputeNode.h"

#include <OgreVector.h>

namespace Ogre
{
// out = input1 with every component multiplied by input2.
class VectorMultiplyNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(VectorMultiplyNode)

public:
    VectorMultiplyNode();

    void compute(Plug* plug) override;

    // Builds and registers the class's property set.
    static void registerProperties();

private:
    Vector4 mOut = Vector4::ZERO;
    Vector4 mInput1 = Vector4::ZERO;
    float mInput2 = 0.0f;
};
} // namespace Ogre
