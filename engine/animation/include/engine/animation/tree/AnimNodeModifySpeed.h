#pragma once
#include "engine/animation/tree/AnimNodeSingleInput.h"

namespace Ogre
{
// Its first input, with time scaled by the owner's "MoveSpeed" over a base speed.
class AnimNodeModifySpeed : public AnimNodeSingleInput
{
    OGRE_DECLARE_CLASS(AnimNodeModifySpeed)
public:
    explicit AnimNodeModifySpeed(const TOgreName& name = TOgreName()) : AnimNodeSingleInput(name) {}

    void update(float timeStep, float weight) override;
    void setBaseSpeed(float speed) { mBaseSpeed = speed; }
    float getBaseSpeed() const { return mBaseSpeed; }

    static void registerProperties();

private:
    float mBaseSpeed = 5.0f;
};
} // namespace Ogre
