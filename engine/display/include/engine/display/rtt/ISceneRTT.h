#pragma once
#include "engine/display/rtt/IRTT.h"

#include <OgreVector.h>

namespace Ogre
{
// A scene drawn into a texture: the main 3D view or the map the main view shows.
class ISceneRTT : public IRTT
{
public:
    virtual void setFollowMainCamera(bool follow) = 0;
    virtual bool isFollowMainCamera() const = 0;
    virtual void loadScene2D(const TOgreName& name) = 0;
    virtual void setCameraPosition(const Vector3& position) = 0;
    // A zero vector changes nothing.
    virtual void setCameraDirection(const Vector3& direction) = 0;
    // False hides every character while the texture is drawn.
    virtual void setShowModelViews(bool show) = 0;
    // Draws now when active, else once in the next frame.
    virtual void renderOnce() = 0;
};
} // namespace Ogre
