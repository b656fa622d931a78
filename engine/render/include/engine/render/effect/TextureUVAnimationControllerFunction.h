#pragma once
#include <OgreController.h>

namespace Ogre
{
namespace Ext
{
// The grid animation's input: frame time × play speed.
class TextureUVAnimationControllerFunction : public ControllerFunction<Real>
{
public:
    explicit TextureUVAnimationControllerFunction(Real speed) : ControllerFunction<Real>(false), mSpeed(speed) {}

    Real calculate(Real frameTime) override { return frameTime * mSpeed; }
    void setSpeed(Real speed) { mSpeed = speed; }
    Real getSpeed() const { return mSpeed; }

private:
    Real mSpeed;
};
} // namespace Ext
} // namespace Ogre
