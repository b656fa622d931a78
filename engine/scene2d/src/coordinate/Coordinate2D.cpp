#include "engine/scene2d/coordinate/Coordinate2D.h"

#include "engine/core/log/EngineLog.h"

#include <OgreCamera.h>
#include <OgreMath.h>
#include <OgrePlane.h>
#include <OgreRay.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>

namespace Ogre
{
namespace
{
const Real kViewAngle = 45.0f * Math::fDeg2Rad;

// The bounding extent of the unit square rotated by the view angle and scaled.
Vector2 rotatedSquareExtent(const Vector2& scale)
{
    const Real c = std::cos(kViewAngle);
    const Real s = std::sin(kViewAngle);
    Real minX = 0, maxX = 0, minY = 0, maxY = 0;
    const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vector2& corner : corners)
    {
        const Real x = (corner.x * c - corner.y * s) * scale.x;
        const Real y = (corner.x * s + corner.y * c) * scale.y;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    return Vector2(maxX - minX, maxY - minY);
}
} // namespace

Coordinate2D::Coordinate2D(const Vector2& tileSize, const Vector2& origin, const Vector2& cellSize)
    : mTileSize(tileSize), mCellSize(cellSize), mOrigin(origin)
{
    // Orthographic window of near 0 and far 1: only its scale terms act on ground points.
    const Vector2 window = rotatedSquareExtent(Vector2(2 * cellSize.x, cellSize.y)) / Vector2(1.0f, -0.5f);
    mProjection = Matrix3(2 / window.x, 0, 0, 0, 2 / window.y, 0, 0, 0, -1);
    mRotation.FromAngleAxis(Vector3::UNIT_Z, Radian(kViewAngle));
    mCombined = mProjection * mRotation;
    mProjection.Inverse(mProjectionInverse, 1e-6f);
    mRotation.Inverse(mRotationInverse, 1e-6f);
    mCombined.Inverse(mCombinedInverse, 1e-6f);
    mLogicExtent = rotatedSquareExtent(Vector2(cellSize.x, cellSize.y / 2));
}

Real Coordinate2D::round(Real value) { return value > 0 ? std::trunc(value + 0.5f) : std::trunc(value - 0.5f); }

Vector3 Coordinate2D::viewDirection()
{
    const Real down = 60.0f * Math::fDeg2Rad;
    Vector3 d(std::cos(kViewAngle) * std::sin(down), std::cos(down), std::sin(kViewAngle) * std::sin(down));
    if (d.length() > 1e-8f)
        d.normalise();
    return d;
}

Vector2 Coordinate2D::pixelToWorld(const Vector2& pixel) const
{
    const Vector3 world = mCombinedInverse * Vector3(pixel.x / mTileSize.x, pixel.y / mTileSize.y, 0);
    return Vector2(world.x - mOrigin.x, world.y - mOrigin.y);
}

Vector2 Coordinate2D::pointToPixel(const Vector3& point) const { return worldToPixel(projectToGround(point)); }

Vector2 Coordinate2D::projectToGround(const Vector3& point) const
{
    const Vector3 d = viewDirection();
    std::pair<bool, Real> hit = Ray(point, d).intersects(Plane(Vector3::UNIT_Y, 0));
    if (hit.first)
        return Vector2(point.x + d.x * hit.second, point.z + d.z * hit.second);
    Ray back(point, -d);
    hit = back.intersects(Plane(Vector3::NEGATIVE_UNIT_Y, 0));
    if (hit.first)
    {
        const Vector3 at = back.getPoint(hit.second);
        return Vector2(at.x, at.z);
    }
    return Vector2(3.4028235e38f, 3.4028235e38f);
}

Vector2 Coordinate2D::worldToPixel(const Vector2& world) const
{
    const Vector3 tile = mCombined * Vector3(world.x + mOrigin.x, world.y + mOrigin.y, 0);
    return Vector2(round(mTileSize.x * tile.x), round(mTileSize.y * tile.y));
}

Vector2 Coordinate2D::pixelToLogic(const Vector2& pixel) const
{
    return Vector2(mLogicExtent.x * pixel.x / mTileSize.x, mLogicExtent.y * pixel.y / mTileSize.y);
}

Vector2 Coordinate2D::logicToPixel(const Vector2& logic) const
{
    return Vector2(round(mTileSize.x * logic.x / mLogicExtent.x), round(mTileSize.y * logic.y / mLogicExtent.y));
}

Vector2 Coordinate2D::pixelToTile(const Vector2& pixel) const
{
    return Vector2(pixel.x / mTileSize.x, pixel.y / mTileSize.y);
}

Vector2 Coordinate2D::tileToPixel(const Vector2& tile) const
{
    return Vector2(round(mTileSize.x * tile.x), round(mTileSize.y * tile.y));
}

void Coordinate2D::setupCamera(Camera* camera, const Vector2& pixelCentre, const Vector2& viewportSize) const
{
    camera->setProjectionType(PT_ORTHOGRAPHIC);
    camera->setNearClipDistance(0.5f);
    const Vector2 logic = pixelToLogic(viewportSize);
    const Real larger = std::max(logic.x, logic.y);
    camera->setFarClipDistance(8 * larger);
    camera->setOrthoWindow(logic.x, logic.y);
    const Vector2 target = pixelToWorld(pixelCentre);
    const Vector3 d = viewDirection();
    const Real r = 4 * larger;
    const Vector3 position(target.x + r * d.x, r * d.y, target.y + r * d.z);
    // OGRE 1.12 places a camera through its scene node.
    SceneNode* node = camera->getParentSceneNode();
    if (!node)
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] Coordinate2D::setupCamera: the camera is not attached to a scene node");
        return;
    }
    node->setPosition(position);
    // Looking along -d with the world's up kept up on the screen (a camera's fixed yaw
    // axis), so the picture's pixel axes are the screen's.
    const Vector3 zAxis = d.normalisedCopy();
    const Vector3 xAxis = Vector3::UNIT_Y.crossProduct(zAxis).normalisedCopy();
    const Vector3 yAxis = zAxis.crossProduct(xAxis);
    node->setOrientation(Quaternion(xAxis, yAxis, zAxis));
    camera->_notifyMoved();
}
} // namespace Ogre
