#include "engine/animation/tree/AnimNodeModifySpeed.h"

#include "engine/animation/entity/AnimEntity.h"
#include "engine/animation/values/AnyValueSet.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/RealProperty.h"

namespace Ogre
{
void AnimNodeModifySpeed::update(float timeStep, float weight)
{
    float moveSpeed = mBaseSpeed;
    AnyValueSet* values = mOwner ? mOwner->getValueSet() : nullptr;
    if (!values || !values->tryGetReal(TOgreName("MoveSpeed"), moveSpeed))
        moveSpeed = mBaseSpeed;
    // A zero base speed scales nothing rather than dividing by it.
    const float factor = mBaseSpeed > ZERO_TOLERANCE || mBaseSpeed < -ZERO_TOLERANCE ? moveSpeed / mBaseSpeed : 1.0f;
    AnimNode::update(timeStep * factor, weight);
}

void AnimNodeModifySpeed::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo, TOgreName("AnimNode"));
    builder.add<RealProperty>(&AnimNodeModifySpeed::mBaseSpeed, "BaseSpeed", "基准移动速度");
    builder.registerSet();
}
} // namespace Ogre
