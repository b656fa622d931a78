#pragma once
#include "engine/animation/tree/AnimNodeBlendBase.h"
#include "engine/animation/values/AnyValueChangeListener.h"

#include <OgreMath.h>

namespace Ogre
{
// Blends a turn to the negative side (input 0) or the positive side (input 1) by an
// angle in degrees taken from a named integer, turning towards it at a fixed speed.
class AnimNodeTurnAround : public AnimNodeBlendBase, public AnyValueChangeListener
{
    OGRE_DECLARE_CLASS(AnimNodeTurnAround)
public:
    explicit AnimNodeTurnAround(const TOgreName& name = TOgreName());
    ~AnimNodeTurnAround() override;

    void attach(AnimEntity* owner) override;
    void detach() override;
    void update(float timeStep, float weight) override;
    void onIntValueChanged(std::int32_t value) override;
    std::int32_t getCurrentIntValue() const override { return mLastValue; }

    void setBindValueName(const TOgreName& name) { mBindName = name; }
    void setMaxAngle(Radian angle) { mMaxAngle = angle; }
    void setTurnSpeed(Radian perSecond) { mTurnSpeed = perSecond; }
    float getCurrentAngle() const { return mCurrent; }
    float getTargetAngle() const { return mTarget; }

    static void registerProperties();

private:
    void unbind();

    TOgreName mBindName;
    std::int32_t mLastValue = 0;
    float mCurrent = 0.0f;
    float mTarget = 0.0f;
    Radian mMaxAngle{Math::HALF_PI};
    Radian mTurnSpeed{1.0f};
    AnimEntity* mListeningTo = nullptr;
};
} // namespace Ogre
