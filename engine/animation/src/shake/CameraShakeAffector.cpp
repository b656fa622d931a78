#include "engine/animation/shake/CameraShakeAffector.h"

#include "engine/animation/shake/CameraShakeControllerFunction.h"
#include "engine/animation/shake/CameraShakeValue.h"
#include "engine/animation/shake/TimePassedValue.h"
#include "engine/core/log/EngineLog.h"

#include <OgreControllerManager.h>

namespace Ogre
{
CameraShakeAffector::~CameraShakeAffector()
{
    if (mControllerManager)
    {
        mControllerManager->destroyController(mShakeController);
        mControllerManager->destroyController(mTimeController);
    }
}

bool CameraShakeAffector::init(const CameraShakePara& para)
{
    if (mControllerManager)
        return true;
    ControllerManager* manager = ControllerManager::getSingletonPtr();
    if (!manager)
    {
        engineLog(ENGINE_LOG_ERROR, "CameraShakeAffector::init: no controller manager");
        return false;
    }
    mLinearDecay = para.linearDecay;
    mQuadraticDecay = para.quadraticDecay;
    mReserved0 = para.reserved0;
    mReserved1 = para.reserved1;
    mShakeValue.reset(new CameraShakeValue);
    mTimePassed.reset(new TimePassedValue);
    mShakeFunction.reset(new CameraShakeControllerFunction(para));
    mControllerManager = manager;
    mShakeController = manager->createController(manager->getFrameTimeSource(), mShakeValue, mShakeFunction);
    mTimeController =
        manager->createController(manager->getFrameTimeSource(), mTimePassed, manager->getPassthroughControllerFunction());
    return true;
}

bool CameraShakeAffector::apply(Real& value)
{
    if (!mControllerManager)
        return false;
    if (!mEnabled)
    {
        value = 0.0f;
        return false;
    }
    mElapsed += mTimePassed->getValue();
    value /= 1.0f + mLinearDecay * mElapsed + mQuadraticDecay * mElapsed * mElapsed;
    return true;
}

Vector3 CameraShakeAffector::getOffset()
{
    Real value = getWaveValue();
    return apply(value) ? Vector3(0.0f, value, 0.0f) : Vector3::ZERO;
}

Real CameraShakeAffector::getWaveValue() const
{
    return mShakeValue ? mShakeValue->getValue() : 0.0f;
}
} // namespace Ogre
