#pragma once
#include "engine/core/node/ComputeNode.h"

#include <OgreVector.h>
#include <cstdint>

namespace Ogre
{
// out = component idx (0 x to 3 w) of in; any other idx leaves out as it was.
class GetComponentNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(GetComponentNode)

public:
    GetComponentNode();

    void compute(Plug* plug) override;

    // Builds and registers the class's property set.
    static void registerProperties();

private:
    float mOut = 0.0f;
    Vector4 mIn = Vector4::ZERO;
    std::int32_t mIdx = 0;
};
} // namespace Ogre
