#include "engine/display/rtt/ModelViewRTTListener.h"

#include "engine/display/rtt/ModelViewRTT.h"

namespace Ogre
{
ModelViewRTTListener::ModelViewRTTListener(ModelViewRTT* owner)
    : EntityRTTListener(owner), mModelViewOwner(owner)
{
}

void ModelViewRTTListener::preRenderTargetUpdate(const RenderTargetEvent& event)
{
    EntityRTTListener::preRenderTargetUpdate(event);
    mModelViewOwner->updateCamera();
}
} // namespace Ogre
