#include "engine/animation/mask/BoneWeightMethodByStartBone.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/RealProperty.h"

#include <OgreBone.h>
#include <OgreSkeleton.h>

#include <algorithm>
#include <cmath>

namespace Ogre
{
namespace
{
void rampChildren(const Skeleton& skeleton, const Bone& parent, float increase, std::vector<float>& weights)
{
    const float parentWeight = weights[parent.getHandle()];
    for (Node* childNode : parent.getChildren())
    {
        const Bone* child = dynamic_cast<const Bone*>(childNode);
        if (!child || child->getHandle() >= weights.size() || skeleton.getBone(child->getHandle()) != child)
            continue;
        weights[child->getHandle()] =
            std::fabs(parentWeight) <= 1.1920929e-7f ? 0.0f : std::min(parentWeight + increase, 1.0f);
        rampChildren(skeleton, *child, increase, weights);
    }
}
} // namespace

void BoneWeightMethodByStartBone::computeBoneWeights(AnimEntity* owner, std::vector<float>& weights)
{
    Skeleton* skeleton = skeletonOf(owner);
    if (mStartBone.isNone() || mStartBone.toString().empty() || !skeleton)
    {
        weights.clear();
        return;
    }
    weights.assign(skeleton->getNumBones(), 0.0f);
    const String name = mStartBone.toString();
    if (!skeleton->hasBone(name))
        return;
    const Bone* start = skeleton->getBone(name);
    weights[start->getHandle()] = mIncrease;
    rampChildren(*skeleton, *start, mIncrease, weights);
}

void BoneWeightMethodByStartBone::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo, TOgreName("BoneWeightMethod"));
    builder.add<NameProperty>(&BoneWeightMethodByStartBone::mStartBone, "DefaultStartBoneName", "默认时开始影响的骨头名称");
    builder.add<RealProperty>(&BoneWeightMethodByStartBone::mIncrease, "DefaultPerBoneIncrease", "默认时骨头权重递增值");
    builder.registerSet();
}
} // namespace Ogre
