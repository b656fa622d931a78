#include "engine/display/attach/AttachToBoneListenerSource.h"

#include "engine/display/attach/ModelViewBoneRide.h"

namespace Ogre
{
bool AttachToBoneListenerSource::onLoaded(IModelViewInstanceController*)
{
    if (mRide)
        mRide->onSourceLoaded(this);
    return true;
}
} // namespace Ogre
