#pragma once
#include "engine/core/node/ComputeNode.h"
#include "engine/core/memory/STLAllocator.h"

#include <cstdint>
#include <vector>

namespace Ogre
{
// out is 1 during windows that open delay seconds after the input becomes non-zero and
// last extend seconds, stretched while the input stays non-zero; with delay and extend
// both 0 it follows the input.
class DelayNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(DelayNode)

public:
    DelayNode();

    void compute(Plug* plug) override;

    // Builds and registers the class's property set.
    static void registerProperties();

private:
    std::int32_t mOut = 0;
    std::int32_t mInput = 0;
    float mDelay = 0.0f;
    float mExtend = 0.0f;
    // Window starts and ends in turn.
    std::vector<float, STLAllocator<float>> mWindows;
    std::int32_t mLastInput = 0;
    float mLastTime = 0.0f;
};
} // namespace Ogre
