#pragma once
#include "engine/core/node/ComputeNode.h"

namespace Ogre
{
// Shifts Input by InRangeLow, limits it to 0..InRangeHigh and scales it by the ratio of the
// output range to the input range (OutRangeLow is not added); 0 for an empty input range.
class ClampNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(ClampNode)

public:
    ClampNode();

    void compute(Plug* plug) override;

    // Builds and registers the class's property set.
    static void registerProperties();

private:
    float mOut = 0.0f;
    float mInRangeHigh = 0.0f;
    float mInRangeLow = 0.0f;
    float mOutRangeHigh = 0.0f;
    float mOutRangeLow = 0.0f;
    float mInput = 0.0f;
};
} // namespace Ogre
