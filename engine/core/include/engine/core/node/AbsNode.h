#pragma once
#include "engine/core/node/ComputeNode.h"

namespace Ogre
{
// out = |in|.
class AbsNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(AbsNode)

public:
    AbsNode();

    void compute(Plug* plug) override;

    // Builds and registers the class's property set.
    static void registerProperties();

private:
    float mOut = 0.0f;
    float mIn = 0.0f;
};
} // namespace Ogre
