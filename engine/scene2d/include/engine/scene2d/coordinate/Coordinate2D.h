#pragma once
#include "engine/scene2d/coordinate/ICoordinate.h"

#include <OgreMatrix3.h>

namespace Ogre
{
// The coordinate system of one 2D scene: an isometric view (45 degrees about the vertical,
// 60 degrees down) of a world whose ground is y = 0.
class Coordinate2D : public ICoordinate
{
public:
    Coordinate2D(const Vector2& tileSize, const Vector2& origin, const Vector2& cellSize);

    Vector2 getTileSize() const override { return mTileSize; }
    Vector2 getCellSize() const override { return mCellSize; }
    Vector2 getOrigin() const override { return mOrigin; }
    Vector2 pixelToWorld(const Vector2& pixel) const override;
    Vector2 pointToPixel(const Vector3& point) const override;
    Vector2 projectToGround(const Vector3& point) const override;
    Vector2 worldToPixel(const Vector2& world) const override;
    Vector2 pixelToLogic(const Vector2& pixel) const override;
    Vector2 logicToPixel(const Vector2& logic) const override;
    Vector2 pixelToTile(const Vector2& pixel) const override;
    Vector2 tileToPixel(const Vector2& tile) const override;
    void setupCamera(Camera* camera, const Vector2& pixelCentre, const Vector2& viewportSize) const override;

    const Vector2& getLogicExtent() const { return mLogicExtent; }

    // Half away from zero; the result stays a real.
    static Real round(Real value);
    // The fixed direction the scene is viewed along, from the ground towards the camera.
    static Vector3 viewDirection();

private:
    Matrix3 mProjection;
    Matrix3 mProjectionInverse;
    Matrix3 mRotation;
    Matrix3 mRotationInverse;
    Matrix3 mCombined;
    Matrix3 mCombinedInverse;
    Vector2 mLogicExtent;
    Vector2 mTileSize;
    Vector2 mCellSize;
    Vector2 mOrigin;
};
} // namespace Ogre
