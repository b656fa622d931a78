#pragma once
#include "engine/core/node/ComputeNode.h"

#include <cstdint>

namespace Ogre
{
// out = input(index + 1); the index is limited to 0..7 and the limited value kept.
class SwitchNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(SwitchNode)

public:
    SwitchNode();

    void compute(Plug* plug) override;

    // Builds and registers the class's property set.
    static void registerProperties();

private:
    float mOut = 0.0f;
    float mInput1 = 0.0f;
    float mInput2 = 0.0f;
    float mInput3 = 0.0f;
    float mInput4 = 0.0f;
    float mInput5 = 0.0f;
    float mInput6 = 0.0f;
    float mInput7 = 0.0f;
    float mInput8 = 0.0f;
    std::int32_t mIndex = 0;
};
} // namespace Ogre
