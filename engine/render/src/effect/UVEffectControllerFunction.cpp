#include "engine/render/effect/UVEffectControllerFunction.h"

namespace Ogre
{
namespace Ext
{
UVEffectControllerFunction::UVEffectControllerFunction(Real speed, Real minValue, Real maxValue, bool loop)
    : ControllerFunction<Real>(false), mSpeed(speed), mMinValue(minValue), mMaxValue(maxValue), mLoop(loop)
{
}

Real UVEffectControllerFunction::calculate(Real frameTime)
{
    mCount += -mSpeed * frameTime;
    if (mCount >= mMaxValue)
        mCount = mLoop ? mMinValue : mMaxValue;
    if (mCount < mMinValue)
        mCount = mMaxValue;
    return mCount;
}
} // namespace Ext
} // namespace Ogre
