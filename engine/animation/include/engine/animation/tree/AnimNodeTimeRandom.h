#pragma once
#include "engine/animation/tree/AnimNodeSwitchBlend.h"

#include <limits>

namespace Ogre
{
// Restarts its default input after random intervals between a minimum and a maximum.
class AnimNodeTimeRandom : public AnimNodeSwitchBlend
{
    OGRE_DECLARE_CLASS(AnimNodeTimeRandom)
public:
    explicit AnimNodeTimeRandom(const TOgreName& name = TOgreName()) : AnimNodeSwitchBlend(name) {}
    void update(float timeStep, float weight) override;
    void setInterval(float minimum, float maximum)
    {
        mMinInterval = minimum;
        mMaxInterval = maximum;
    }
    float getMinInterval() const { return mMinInterval; }
    float getMaxInterval() const { return mMaxInterval; }
    float getRemaining() const { return mRemaining; }

    static void registerProperties();

private:
    // Uniform in [minimum, maximum].
    float drawInterval() const;

    float mMinInterval = 0.0f;
    float mMaxInterval = 1.0f;
    float mRemaining = std::numeric_limits<float>::max();
};
} // namespace Ogre
