#include "engine/display/attach/AttachToBoneListenerTargetDestroy.h"

#include "engine/display/attach/ModelViewBoneRide.h"

namespace Ogre
{
void AttachToBoneListenerTargetDestroy::onInstanceReleased(IModelViewInstanceController*)
{
    if (mRide)
        mRide->onTargetReleased(this);
}
} // namespace Ogre
