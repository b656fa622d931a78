#include "engine/display/motion/MoveMode.h"

#include "engine/display/appearance/ModelViewAppearanceController.h"
#include "engine/display/modelview/IModelView.h"
#include "engine/display/motion/ModelViewMovementController.h"

namespace Ogre
{
namespace
{
const float kGravity = 9.80665f;
}

void applyMoveMode(IModelView* view, int mode, float value)
{
    if (!view)
        return;
    if (auto* movement = dynamic_cast<ModelViewMovementController*>(view->getController(MVC_MOVEMENT)))
    {
        if (mode == 4)
            movement->deactivate();
        else
        {
            if (!movement->isActive())
                movement->activate();
            if (mode == 0)
                movement->setAcceleration(DirectedMagnitude(0, -1, 0, kGravity));
            else
            {
                movement->setCurrentVelocity(DirectedMagnitude::ZERO);
                movement->setAcceleration(DirectedMagnitude::ZERO);
            }
        }
    }
    if (auto* appearance = dynamic_cast<ModelViewAppearanceController*>(view->getController(MVC_APPEARANCE)))
        appearance->setHeightOffset(value);
}
} // namespace Ogre
