#pragma once
#include "engine/display/modelview/IModelViewController.h"

#include <OgreVector.h>

#include <cstdint>

namespace Ogre
{
class Camera;

// What the wrapper asks of the UI animation controller (kind 10); its issue builds it.
// Handles are nonzero; one not running gives the neutral answers.
class IModelViewUIAnimationController : public IModelViewController
{
public:
    virtual std::uint32_t play(const TOgreName& animation, int mode, const TOgreName& bone, bool flag,
                               const Vector3& offset) = 0;
    virtual void stop(std::uint32_t handle) = 0;
    virtual float getLength(std::uint32_t handle) const = 0;
    virtual float getTime(std::uint32_t handle) const = 0;
    virtual void setTime(std::uint32_t handle, float time) = 0;
    virtual bool isFinished(std::uint32_t handle) const = 0;
    virtual void removeAll() = 0;
    virtual Vector2 projectToScreen(const Vector3& worldPosition, Camera* camera) const = 0;
};
} // namespace Ogre
