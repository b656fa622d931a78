#pragma once
// What a curve track writes each frame: a position and a direction, flagged by meaning.
#include <OgreController.h>
#include <OgreSharedPtr.h>
#include <OgreVector.h>

#include <cstdint>

namespace Ogre
{
struct PointInCurve
{
    enum Flags : std::uint8_t
    {
        PIC_POSITION = 2,
        // The direction of travel: the receiver heads the object along it.
        PIC_TRAVEL_DIRECTION = 4,
        // A direction to face.
        PIC_FACING_DIRECTION = 8,
    };
    std::uint8_t flags = 0;
    Vector3 position = Vector3::ZERO;
    Vector3 direction = Vector3::ZERO;
};

using PointInCurveValuePtr = SharedPtr<ControllerValue<PointInCurve>>;
using Vector3ValuePtr = SharedPtr<ControllerValue<Vector3>>;
// The same alias as the controller manager's, without its header.
typedef SharedPtr<ControllerValue<Real>> ControllerValueRealPtr;

// Told when a track that has an end reaches it; usually destroys the controller.
class CurveTrackCallBack
{
public:
    virtual ~CurveTrackCallBack() = default;
    virtual void onTrackFinished(Controller<Real>* controller) { (void)controller; }
};
} // namespace Ogre
