#pragma once
#include "engine/display/modelview/IModelViewInstanceController.h"

namespace Ogre
{
class ModelViewBoneRide;

// Told when the carrying view's model goes: the rider comes down. It belongs to the
// instance controller it is registered with, which deletes it; the ride only disarms it.
class AttachToBoneListenerTargetDestroy : public IModelViewInstanceController::Listener
{
public:
    explicit AttachToBoneListenerTargetDestroy(ModelViewBoneRide* ride) : mRide(ride) {}

    void onInstanceReleased(IModelViewInstanceController* controller) override;

    // After this the listener does nothing.
    void disarm() { mRide = nullptr; }

private:
    ModelViewBoneRide* mRide;
};
} // namespace Ogre
