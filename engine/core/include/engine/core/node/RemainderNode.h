#pragma once
#include "engine/core/node/ComputeNode.h"

#include <cstdint>

namespace Ogre
{
// out = dividend % divisor, truncated toward zero (the sign of the dividend); 0 for
// divisor 0.
class RemainderNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(RemainderNode)

public:
    RemainderNode();

    void compute(Plug* plug) override;

    // Builds and registers the class's property set.
    static void registerProperties();

private:
    std::int32_t mOut = 0;
    std::int32_t mDividend = 0;
    std::int32_t mDivisor = 0;
};
} // namespace Ogre
