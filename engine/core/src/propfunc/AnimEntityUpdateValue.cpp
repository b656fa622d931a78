#include "engine/core/propfunc/AnimEntityUpdateValue.h"

#include "engine/core/propfunc/IAnimEntity.h"
#include "engine/core/propfunc/IAnimNode.h"
#include "engine/core/propfunc/IAnimationOwner.h"

namespace Ogre
{
AnimEntityUpdateValue::AnimEntityUpdateValue(IAnimEntity* entity, const float* speed)
    : mEntity(entity)
    , mSpeed(speed)
{
}

void AnimEntityUpdateValue::setValue(Real frameTime)
{
    IAnimationOwner* owner = mEntity->getAnimationOwner();
    IAnimNode* root = owner ? owner->getRootAnimNode() : nullptr;
    if (root)
        root->update(root->getRate() * *mSpeed * frameTime, 1.0f);
}
} // namespace Ogre
