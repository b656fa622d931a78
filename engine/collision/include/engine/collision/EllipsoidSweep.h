#pragma once
#include <OgreMatrix4.h>
#include <OgreVector.h>

#include <cstdint>
#include <vector>

namespace Ogre
{
class ICollisionObject;
struct CollisionTriangles;

// A sphere or upright ellipsoid moving along a straight line.
struct EllipsoidSweep
{
    Vector3 start = Vector3::ZERO;     // centre at the start
    Vector3 direction = Vector3::ZERO; // unit direction of the motion
    float length = 0.0f;
    float radius = 0.0f;                    // before scaling
    Vector3 scale = Vector3::UNIT_SCALE;    // per-axis radius factors
};

// Where a sweep first touches a triangle.
struct SweepHit
{
    float distance = 0.0f; // travelled along the motion, world units
    Vector3 contact = Vector3::ZERO;
    Vector3 normal = Vector3::ZERO; // of the touched triangle, corners in stored order
    Vector3 corners[3] = {Vector3::ZERO, Vector3::ZERO, Vector3::ZERO};
    ICollisionObject* object = nullptr;
};
using SweepHitList = std::vector<SweepHit>;

// Time of first contact of a sphere (centre, radius) moving by velocity with a fixed
// one-sided triangle: 0 at the start, 1 at the end of the motion; infinity when the
// sphere does not touch it or moves away from its face. contact receives the point of
// contact.
float sphereTriangleContactTime(const Vector3& centre, float radius, const Vector3& velocity, const Vector3& a,
                                const Vector3& b, const Vector3& c, Vector3& contact);

// The sweep against one world-space triangle; fills hit on contact within the motion.
bool sweepTriangle(const EllipsoidSweep& query, SweepHit& hit, const Vector3& a, const Vector3& b, const Vector3& c);
// The same for the collision world's own per-triangle sweep.
bool sweepWorldTriangle(const EllipsoidSweep& query, SweepHit& hit, const Vector3& a, const Vector3& b,
                        const Vector3& c);
// Appends a hit for every touched triangle of an indexed list placed by worldTransform.
// A one-sided triangle is turned to face the start when the start lies behind it.
bool sweepTriangleList(std::uint32_t indexCount, const std::uint16_t* indices, bool doubleSided,
                       const EllipsoidSweep& query, const Matrix4& worldTransform, const Vector3* vertices,
                       SweepHitList& hits);
// sweepTriangleList for each object's triangles in order; the hits carry the object.
bool sweepObjects(SweepHitList& hits, const EllipsoidSweep& query, const std::vector<CollisionTriangles>& meshes);
} // namespace Ogre
