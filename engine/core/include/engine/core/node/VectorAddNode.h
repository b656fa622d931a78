#pragma once
#include "engine/core/node/ComputeNode.h"

#include <OgreVector.h>

namespace Ogre
{
// out = input1 + input2, component by component.
class VectorAddNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(VectorAddNode)

public:
    VectorAddNode();

    void compute(Plug* plug) override;

    // Builds and registers the class's property set.
    static void registerProperties();

private:
    Vector4 mOut = Vector4::ZERO;
    Vector4 mInput1 = Vector4::ZERO;
    Vector4 mInput2 = Vector4::ZERO;
};
} // namespace Ogre
