#pragma once
#include "engine/display/modelview/IModelViewController.h"

namespace Ogre
{
// What the wrapper asks of the all-role controller (kind 6); a later issue builds it.
class IModelViewAllRoleController : public IModelViewController
{
public:
    // False also removes the current and every per-role water effect.
    virtual void setWaterEffectEnabled(bool enabled) = 0;
    virtual bool isWaterEffectEnabled() const = 0;
};
} // namespace Ogre
