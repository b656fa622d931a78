#pragma once
#include "engine/display/modelview/IModelViewInstanceController.h"

namespace Ogre
{
class ModelViewBoneRide;

// Told when the carrying view's model has loaded. It belongs to the
// instance controller it is registered with, which deletes it; the ride only disarms it.
class AttachToBoneListenerTarget : public IModelViewInstanceController::Listener
{
public:
    explicit AttachToBoneListenerTarget(ModelViewBoneRide* ride) : mRide(ride) {}

    bool onLoaded(IModelViewInstanceController* controller) override;

    // After this the listener does nothing.
    void disarm() { mRide = nullptr; }

private:
    ModelViewBoneRide* mRide;
};
} // namespace Ogre
