#pragma once
// An orbit on a sphere at angular speeds read every frame; faces the centre. Never ends.
#include "engine/animation/curvetrack/CurveTrackController.h"

namespace Ogre
{
class SphereCurveTrackCalulator : public CurveTrackController
{
public:
    void setSphere(const Vector3& centre, float radius, float theta, float phi)
    {
        mCentre = centre;
        mRadius = radius;
        mTheta = theta;
        mPhi = phi;
    }
    void setSpeeds(const ControllerValueRealPtr& theta, const ControllerValueRealPtr& phi)
    {
        mThetaSpeed = theta;
        mPhiSpeed = phi;
    }
    // The angles of a point on the sphere, so that the orbit starts at it; false when the
    // point lies off the sphere by more than float precision relative to the radius.
    static bool anglesOf(const Vector3& point, const Vector3& centre, float radius, float& theta, float& phi);
    Real calculate(Real frameTime) override;

private:
    float mTheta = 0.0f;
    float mPhi = 0.0f;
    ControllerValueRealPtr mThetaSpeed;
    ControllerValueRealPtr mPhiSpeed;
    Vector3 mCentre = Vector3::ZERO;
    float mRadius = 0.0f;
};
} // namespace Ogre
