#pragma once
#include "engine/core/node/ComputeNode.h"

namespace Ogre
{
// out = sin(inRadian) * Factor + Offset.
class SinNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(SinNode)

public:
    SinNode();

    void compute(Plug* plug) override;

    // Builds and registers the class's property set.
    static void registerProperties();

private:
    float mOut = 0.0f;
    float mInRadian = 0.0f;
    float mFactor = 1.0f;
    float mOffset = 0.0f;
};
} // namespace Ogre
