#pragma once
#include "engine/core/name/TOgreName.h"

#include <OgreMatrix3.h>
#include <OgreVector.h>

namespace Ogre
{
// The mini map: a 2D scene of the current map drawn into a texture on request, and the
// conversions between world points and positions on that picture.
class ISmallMap
{
public:
    virtual ~ISmallMap() = default;
    // False with a log line when the map cannot be made; nothing of it is left then.
    virtual bool create(const TOgreName& sceneName, const Vector2& centre, const Vector2& size) = 0;
    virtual void destroy() = 0;
    // Empty before create.
    virtual TOgreName getTextureName() const = 0;
    virtual Vector2 worldToView(const Vector2& world) const = 0;
    virtual Vector2 viewToWorld(const Vector2& view) const = 0;
    virtual void setCenter(const Vector2& world) = 0;
    virtual Vector2 getCenter() const = 0;
    virtual void setZoom(const Vector2& zoom) = 0;
    virtual const Vector2& getZoom() const = 0;
    // The matrix of a transform file; identity when there is none.
    virtual Matrix3 readTransform(const TOgreName& fileName) const = 0;
    virtual void setViewSize(const Vector2& size) = 0;
    // What the picture shows, in scene pixels.
    virtual Vector2 getVisibleExtent() const = 0;
};
} // namespace Ogre
