#pragma once
#include <OgreController.h>

namespace Ogre
{
namespace Ext
{
// The running count of the scroll and rotate effects: each frame the count moves by
// -speed × frame time; at or past the maximum it becomes the minimum when looping
// (else stays at the maximum); below the minimum it becomes the maximum.
class UVEffectControllerFunction : public ControllerFunction<Real>
{
public:
    UVEffectControllerFunction(Real speed, Real minValue, Real maxValue, bool loop);

    Real calculate(Real frameTime) override;
    Real getCount() const { return mCount; }

private:
    Real mSpeed;
    Real mMinValue;
    Real mMaxValue;
    bool mLoop;
    Real mCount = 0;
};
} // namespace Ext
} // namespace Ogre
