#pragma once
#include "engine/display/modelview/IModelView.h"

#include <limits>

namespace Ogre
{
// Animates a view in place: a uniform scale running to a target at a constant rate, a
// turn to a target orientation that is then kept, and a spin whose per-millisecond rate
// may itself change.
class ModelViewLocalAnimationController : public IModelViewController
{
public:
    static constexpr float ENDLESS = std::numeric_limits<float>::max();
    // Seconds a view takes to turn to a target orientation.
    static constexpr float TURN_SECONDS = 0.2f;

    explicit ModelViewLocalAnimationController(IModelView* modelView) : mModelView(modelView) {}

    TOgreName getTypeName() const override;
    int getType() const override { return MVC_LOCAL_ANIMATION; }
    bool activate() override;
    bool deactivate() override;
    bool isActive() const override { return mActive; }
    // Runs whatever the active flag says.
    void update(float seconds) override;
    IModelView* getModelView() const override { return mModelView; }

    // Scales the view to `from` at once, then runs to `to` at |speed| per second.
    void scaleTo(float from, float to, float speed);
    void stopScale();
    // Rate and its change per millisecond; timeLeft in seconds, ENDLESS for no end.
    void setSpin(const Quaternion& rate, const Quaternion& change, float timeLeft);

    // Turns the view from its orientation now to the target over the seconds (at once for
    // 0 or less), once; the target stays as the controller's orientation.
    void turnTo(const Quaternion& target, float seconds);
    const Quaternion& getTargetOrientation() const { return mTargetOrientation; }
    float getTurnTimeLeft() const { return mTurnTimeLeft; }

    float getCurrentScale() const { return mCurrentScale; }
    float getScaleSpeed() const { return mScaleSpeed; }
    float getSpinTimeLeft() const { return mSpinTimeLeft; }
    const Quaternion& getSpinRate() const { return mSpinRate; }

private:
    IModelView* mModelView;
    bool mActive = false;
    float mTargetScale = 0.0f;
    float mScaleSpeed = 0.0f;
    float mCurrentScale = 0.0f;
    Quaternion mSpinRate = Quaternion::IDENTITY;
    Quaternion mSpinChange = Quaternion::IDENTITY;
    float mSpinTimeLeft = 0.0f;
    Quaternion mTargetOrientation = Quaternion::IDENTITY;
    float mTurnTimeLeft = 0.0f;
};
} // namespace Ogre
