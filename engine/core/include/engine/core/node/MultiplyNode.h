#pragma once
#include "engine/core/node/ComputeNode.h"

namespace Ogre
{
// out = input1 * input2.
class MultiplyNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(MultiplyNode)

public:
    MultiplyNode();

    void compute(Plug* plug) override;

    // Builds and registers the class's property set.
    static void registerProperties();

private:
    float mOut = 0.0f;
    float mInput1 = 0.0f;
    float mInput2 = 0.0f;
};
} // namespace Ogre
