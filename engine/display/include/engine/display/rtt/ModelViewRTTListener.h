#pragma once
#include "engine/display/rtt/EntityRTTListener.h"

namespace Ogre
{
class ModelViewRTT;

// The entity steps around each drawing, and the camera framed again before it.
class ModelViewRTTListener : public EntityRTTListener
{
public:
    explicit ModelViewRTTListener(ModelViewRTT* owner);

    void preRenderTargetUpdate(const RenderTargetEvent& event) override;

protected:
    ModelViewRTT* mModelViewOwner;
};
} // namespace Ogre
