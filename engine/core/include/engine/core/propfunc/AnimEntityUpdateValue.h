#pragma once
#include <OgreController.h>

namespace Ogre
{
class IAnimEntity;

// Fed each frame's time by a controller: advances the root node of the entity's
// animation tree by rate x speed x frame time, with weight 1.
class AnimEntityUpdateValue : public ControllerValue<Real>
{
public:
    // Neither the entity nor the speed factor is owned.
    AnimEntityUpdateValue(IAnimEntity* entity, const float* speed);

    Real getValue() const override { return 0; }
    void setValue(Real frameTime) override;

private:
    IAnimEntity* mEntity;
    const float* mSpeed;
};
} // namespace Ogre
