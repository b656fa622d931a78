#pragma once
#include "engine/core/node/ComputeNode.h"

#include <OgreVector.h>

namespace Ogre
{
// out = (in1, in2, in3, in4).
class ConstructVector : public ComputeNode
{
    OGRE_DECLARE_CLASS(ConstructVector)

public:
    ConstructVector();

    void compute(Plug* plug) override;

    // Builds and registers the class's property set.
    static void registerProperties();

private:
    Vector4 mOut = Vector4::ZERO;
    float mIn1 = 0.0f;
    float mIn2 = 0.0f;
    float mIn3 = 0.0f;
    float mIn4 = 0.0f;
};
} // namespace Ogre
