#pragma once
#include "engine/animation/mask/BoneWeightMethod.h"

#include <string>

namespace Ogre
{
// Every bone whose name matches a pattern: a prefix in which '?' stands for any one
// character ("Arm?" matches Arm1 and Arm1Twist, not Arm).
class BoneWeightMethodByPatternName : public BoneWeightMethod
{
    OGRE_DECLARE_CLASS(BoneWeightMethodByPatternName)
public:
    explicit BoneWeightMethodByPatternName(const TOgreName& name = TOgreName()) : BoneWeightMethod(name) {}
    void computeBoneWeights(AnimEntity* owner, std::vector<float>& weights) override;
    void setPattern(const TOgreName& pattern) { mPattern = pattern; }
    void setMatchWeight(float weight) { mMatchWeight = weight; }

    static bool matches(const std::string& pattern, const std::string& boneName);
    static void registerProperties();

private:
    TOgreName mPattern;
    float mMatchWeight = 1.0f;
};
} // namespace Ogre
