#include "engine/display/modelview/ModelViewLocalAnimationController.h"

#include <cmath>

namespace Ogre
{
namespace
{
bool isIdentity(const Quaternion& q)
{
    return q.w == 1.0f && q.x == 0.0f && q.y == 0.0f && q.z == 0.0f;
}
} // namespace

TOgreName ModelViewLocalAnimationController::getTypeName() const
{
    static const TOgreName name("ModelViewLocalAnimationController");
    return name;
}

bool ModelViewLocalAnimationController::activate()
{
    mActive = true;
    return true;
}

bool ModelViewLocalAnimationController::deactivate()
{
    mActive = false;
    return true;
}

void ModelViewLocalAnimationController::scaleTo(float from, float to, float speed)
{
    mScaleSpeed = std::fabs(speed);
    mTargetScale = to;
    mCurrentScale = from;
    mModelView->setScale(Vector3(from, from, from));
}

void ModelViewLocalAnimationController::stopScale()
{
    mScaleSpeed = 0.0f;
    mTargetScale = 0.0f;
    mCurrentScale = 0.0f;
}

void ModelViewLocalAnimationController::setSpin(const Quaternion& rate, const Quaternion& change, float timeLeft)
{
    mSpinRate = rate;
    mSpinChange = change;
    mSpinTimeLeft = timeLeft;
}

void ModelViewLocalAnimationController::turnTo(const Quaternion& target, float seconds)
{
    mTargetOrientation = target;
    if (seconds > 0.0f && std::isfinite(seconds))
    {
        mTurnTimeLeft = seconds;
        return;
    }
    mTurnTimeLeft = 0.0f;
    mModelView->setOrientation(target);
}

void ModelViewLocalAnimationController::update(float seconds)
{
    if (mTurnTimeLeft > 0.0f && seconds > 0.0f)
    {
        // The rest of the way in equal parts of the time left, ending on the target exactly.
        if (seconds >= mTurnTimeLeft)
        {
            mTurnTimeLeft = 0.0f;
            mModelView->setOrientation(mTargetOrientation);
        }
        else
        {
            const Quaternion now = mModelView->getOrientation();
            mModelView->setOrientation(Quaternion::Slerp(seconds / mTurnTimeLeft, now, mTargetOrientation, true));
            mTurnTimeLeft -= seconds;
        }
    }
    if (mScaleSpeed != 0.0f)
    {
        if (mCurrentScale < mTargetScale)
        {
            mCurrentScale += seconds * mScaleSpeed;
            if (mCurrentScale >= mTargetScale)
            {
                mCurrentScale = mTargetScale;
                mScaleSpeed = 0.0f;
            }
        }
        else if (mCurrentScale > mTargetScale)
        {
            mCurrentScale -= mScaleSpeed * seconds;
            if (mCurrentScale <= mTargetScale)
            {
                mCurrentScale = mTargetScale;
                mScaleSpeed = 0.0f;
            }
        }
        mModelView->setScale(Vector3(mCurrentScale, mCurrentScale, mCurrentScale));
    }
    if (mSpinTimeLeft == 0.0f)
        return;
    if (mSpinTimeLeft != ENDLESS)
    {
        mSpinTimeLeft -= seconds;
        if (mSpinTimeLeft < 0.0f)
        {
            seconds += mSpinTimeLeft;
            mSpinTimeLeft = 0.0f;
        }
    }
    const float t = seconds * 1000.0f;
    if (!isIdentity(mSpinChange))
        mSpinRate = Quaternion::Slerp(t, mSpinRate, mSpinRate * mSpinChange, false);
    if (!isIdentity(mSpinRate))
        mModelView->rotate(Quaternion::Slerp(t, Quaternion::IDENTITY, mSpinRate, false), Node::TS_WORLD);
}
} // namespace Ogre
