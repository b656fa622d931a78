#pragma once
#include "engine/core/name/TOgreName.h"

#include <OgrePrerequisites.h>

namespace Ogre
{
class ICombineEffectGroupStateWrapper;
class IModelViewManagerWrapper;
struct EquipInfo;

// How the client handles one character it shows: model, equipment, placement,
// effect groups and fading, in front of its model view and controllers. The
// operations the pages use so far; the wrapper's issue completes the list.
class IModelViewWrapper
{
public:
    virtual ~IModelViewWrapper() = default;
    virtual TOgreName getName() = 0;
    virtual IModelViewManagerWrapper* getOwner() = 0;
    // Attaches an equipment model at its bind point; false when refused.
    virtual bool loadEquip(const EquipInfo& equip) = 0;
    virtual void setMoveMode(int mode, float value) = 0;
    virtual void setPosition(const Vector3& position) = 0;
    // Yaw and pitch in radians.
    virtual void setWorldYawPitch(const Vector2& yawPitch) = 0;
    virtual void setScale(const Vector3& scale) = 0;
    // Plays a combined-effect group on the model under "AutoGroupState_<name>_<group>",
    // reusing a running state of that name; null when it cannot.
    virtual ICombineEffectGroupStateWrapper* play(const TOgreName& group) = 0;
    virtual void stop(const TOgreName& group) = 0;
    virtual void setShadowVisible(bool visible) = 0;
    // Fades the transparency linearly from one alpha to another.
    virtual void fadeByTime(float from, float to, float seconds) = 0;
};
} // namespace Ogre
