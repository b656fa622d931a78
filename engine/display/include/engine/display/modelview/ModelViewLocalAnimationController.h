#pragma once
#include "engine/display/modelview/IModelView.h"

#include <limits>

namespace Ogre
{
// Animates a view in place: a uniform scale running to a target at a constant rate and
// a spin whose per-millisecond rate may itself change.
class ModelViewLocalAnimationController : public IModelViewController
{
public:
    static constexpr float ENDLESS = std::numeric_limits<float>::max();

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
};
} // namespace Ogre
