#pragma once
#include "engine/core/node/ComputeNode.h"

#include <OgreVector.h>

namespace Ogre
{
// The glide of InterpolationNode on four components; it snaps once every component of
// the distance or of the step is within 0.001.
class InterpolationVectorNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(InterpolationVectorNode)

public:
    InterpolationVectorNode();

    void compute(Plug* plug) override;

    // Builds and registers the class's property set.
    static void registerProperties();

private:
    Vector4 mOut = Vector4::ZERO;
    Vector4 mIn = Vector4::ZERO;
    float mSpeed = 0.0f;
    float mRate = 0.0f;
    static bool withinTolerance(const Vector4& value);
};
} // namespace Ogre
