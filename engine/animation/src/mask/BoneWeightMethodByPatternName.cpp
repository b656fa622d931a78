#include "engine/animation/mask/BoneWeightMethodByPatternName.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/RealProperty.h"

#include <OgreBone.h>
#include <OgreSkeleton.h>

namespace Ogre
{
bool BoneWeightMethodByPatternName::matches(const std::string& pattern, const std::string& boneName)
{
    if (boneName.size() < pattern.size())
        return false;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] != '?' && pattern[i] != boneName[i])
            return false;
    return true;
}

void BoneWeightMethodByPatternName::computeBoneWeights(AnimEntity* owner, std::vector<float>& weights)
{
    Skeleton* skeleton = skeletonOf(owner);
    const std::string pattern = mPattern.toString();
    if (pattern.empty() || !skeleton)
    {
        weights.clear();
        return;
    }
    const unsigned short count = skeleton->getNumBones();
    weights.assign(count, 0.0f);
    for (unsigned short i = 0; i < count; ++i)
        if (matches(pattern, skeleton->getBone(i)->getName()))
            weights[i] = mMatchWeight;
}

void BoneWeightMethodByPatternName::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo, TOgreName("BoneWeightMethod"));
    builder.add<NameProperty>(&BoneWeightMethodByPatternName::mPattern, "BoneNamePattern",
                              "匹配骨头的通配符表达式（通配符是?）");
    builder.add<RealProperty>(&BoneWeightMethodByPatternName::mMatchWeight, "MatchBoneWeight", "匹配的骨头权重");
    builder.registerSet();
}
} // namespace Ogre
