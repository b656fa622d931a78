#pragma once
#include <OgrePrerequisites.h>
#include <OgreVector.h>

namespace Ogre
{
// Conversions between the spaces of a 2D scene: picture pixels, tiles, logic units of the
// view and world ground coordinates (x, z).
class ICoordinate
{
public:
    virtual ~ICoordinate() = default;
    virtual Vector2 getTileSize() const = 0;
    virtual Vector2 getCellSize() const = 0;
    virtual Vector2 getOrigin() const = 0;
    virtual Vector2 pixelToWorld(const Vector2& pixel) const = 0;
    virtual Vector2 pointToPixel(const Vector3& point) const = 0;
    virtual Vector2 projectToGround(const Vector3& point) const = 0;
    virtual Vector2 worldToPixel(const Vector2& world) const = 0;
    virtual Vector2 pixelToLogic(const Vector2& pixel) const = 0;
    virtual Vector2 logicToPixel(const Vector2& logic) const = 0;
    virtual Vector2 pixelToTile(const Vector2& pixel) const = 0;
    virtual Vector2 tileToPixel(const Vector2& tile) const = 0;
    virtual void setupCamera(Camera* camera, const Vector2& pixelCentre, const Vector2& viewportSize) const = 0;
};
} // namespace Ogre
