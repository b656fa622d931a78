#pragma once
#include "engine/core/node/ComputeNode.h"

namespace Ogre
{
// out glides toward in by a fixed fraction (speed, limited to 0..1) of the distance per
// update and snaps to in once the distance or the step is within the float epsilon.
class InterpolationNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(InterpolationNode)

public:
    InterpolationNode();

    void compute(Plug* plug) override;

    // Builds and registers the class's property set.
    static void registerProperties();

    // Takes the rate for this update from the speed: true when out just takes in (the
    // first update, whenever the speed was 0, or a speed limited to 0).
    static bool takeRate(float& rate, float speed);

private:
    float mOut = 0.0f;
    float mIn = 0.0f;
    float mSpeed = 0.0f;
    float mRate = 0.0f;
    static constexpr float EPSILON = 1.1920929e-07f;
};
} // namespace Ogre
