#pragma once
#include "engine/display/rtt/IRTT.h"

#include <OgreVector.h>

namespace Ogre
{
class IModelViewWrapper;
struct AppearanceInfo;

// One character drawn by itself into a texture: a copy of a character or one built from an
// appearance description.
class IModelViewRTT : public IRTT
{
public:
    virtual bool setModelView(IModelViewWrapper* character) = 0;
    virtual bool setModelInfo(const AppearanceInfo& appearance) = 0;
    // Adds (yaw, pitch) in radians; the copy turns by yaw about +Y, then pitch about +Z.
    virtual void rotate(const Vector2& delta) = 0;
    virtual const Vector2& getRotation() const = 0;
    virtual IModelViewWrapper* getCharacter() const = 0;
    virtual void setCameraOffset(const Vector3& offset) = 0;
    virtual const Vector3& getCameraOffset() const = 0;
    virtual void setCameraDirection(const Vector3& direction) = 0;
    virtual const Vector3& getCameraDirection() const = 0;
    // True: the camera stands at the offset from the copy and looks along the direction;
    // false: it rides the camera bone.
    virtual void setManualCamera(bool manual) = 0;
    virtual bool isManualCamera() const = 0;
    virtual void setCameraBoneName(const TOgreName& bone) = 0;
    virtual const TOgreName& getCameraBoneName() const = 0;
};
} // namespace Ogre
