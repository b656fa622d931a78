#pragma once
#include "engine/animation/mask/BoneWeightMethod.h"

namespace Ogre
{
// The subtree of a start bone, its weight ramping up by a step per generation to 1.
class BoneWeightMethodByStartBone : public BoneWeightMethod
{
    OGRE_DECLARE_CLASS(BoneWeightMethodByStartBone)
public:
    explicit BoneWeightMethodByStartBone(const TOgreName& name = TOgreName()) : BoneWeightMethod(name) {}
    void computeBoneWeights(AnimEntity* owner, std::vector<float>& weights) override;
    void setStartBone(const TOgreName& name) { mStartBone = name; }
    void setIncrease(float step) { mIncrease = step; }

    static void registerProperties();

private:
    TOgreName mStartBone;
    float mIncrease = 1.0f;
};
} // namespace Ogre
