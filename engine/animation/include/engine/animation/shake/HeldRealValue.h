#pragma once
#include <OgreController.h>

namespace Ogre
{
// A float controller value that holds what was last set (0 at first).
class HeldRealValue : public ControllerValue<Real>
{
public:
    Real getValue() const override { return mValue; }
    void setValue(Real value) override { mValue = value; }

private:
    Real mValue = 0.0f;
};
} // namespace Ogre
