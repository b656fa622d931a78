#include "engine/display/attach/AttachToBoneListenerTarget.h"

#include "engine/display/attach/ModelViewBoneRide.h"

namespace Ogre
{
bool AttachToBoneListenerTarget::onLoaded(IModelViewInstanceController*)
{
    if (mRide)
        mRide->onTargetLoaded(this);
    return true;
}
} // namespace Ogre
