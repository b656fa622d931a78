#pragma once
#include "engine/display/modelview/IModelViewController.h"

#include <OgreVector.h>

#include <cstdint>

namespace Ogre
{
class Camera;
class UIAnimationCallback;

// What the wrapper asks of the UI animation controller (kind 10). Ids are nonzero; an id
// that is not stored gives the neutral answers (time and length 0, ended true).
class IModelViewUIAnimationController : public IModelViewController
{
public:
    // 0 without a callback or without a UI animation of that name.
    virtual std::uint32_t playUIAnimation(const TOgreName& animationName, UIAnimationCallback* callback,
                                          const TOgreName& attachPoint, bool followAttachPoint,
                                          const Vector3& direction) = 0;
    virtual void stopUIAnimation(std::uint32_t id) = 0;
    virtual void stopAllUIAnimations() = 0;
    // The largest float in both when the point is behind the camera.
    virtual Vector2 getAnchorScreenPosition(const TOgreName& attachPoint, const Camera* camera) const = 0;
    virtual void setTimePosition(std::uint32_t id, float seconds) = 0;
    virtual float getTimePosition(std::uint32_t id) const = 0;
    virtual float getLength(std::uint32_t id) const = 0;
    virtual bool hasEnded(std::uint32_t id) const = 0;
    virtual void rewind(std::uint32_t id) = 0;
};
} // namespace Ogre
