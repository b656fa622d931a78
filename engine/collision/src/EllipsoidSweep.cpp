#include "engine/collision/EllipsoidSweep.h"

#include "engine/collision/ICollisionSystem.h"
#include "engine/core/math/MathAdditions.h"

#include <OgreMath.h>
#include <OgrePlane.h>

#include <cmath>
#include <limits>

namespace Ogre
{
namespace
{
const float kInfinity = std::numeric_limits<float>::infinity();

// The smaller non-negative root of a t² + b t + c = 0 below limit.
bool lowestRoot(float a, float b, float c, float limit, float& root)
{
    if (std::fabs(a) < 1e-12f)
        return false;
    const float determinant = b * b - 4.0f * a * c;
    if (determinant < 0.0f)
        return false;
    const float s = std::sqrt(determinant);
    float r1 = (-b - s) / (2.0f * a);
    float r2 = (-b + s) / (2.0f * a);
    if (r1 > r2)
        std::swap(r1, r2);
    if (r1 >= 0.0f && r1 < limit)
    {
        root = r1;
        return true;
    }
    if (r2 >= 0.0f && r2 < limit)
    {
        root = r2;
        return true;
    }
    return false;
}

Vector3 faceNormal(const Vector3& a, const Vector3& b, const Vector3& c)
{
    Vector3 normal = (b - a).crossProduct(c - a);
    const Real length = normal.length();
    return length > 1e-12f ? normal / length : Vector3::ZERO;
}

bool sweep(const EllipsoidSweep& query, SweepHit& hit, const Vector3& a, const Vector3& b, const Vector3& c)
{
    const bool ellipsoid = query.scale != Vector3::UNIT_SCALE;
    const Vector3 motion = query.direction * query.length;
    Vector3 centre = query.start, velocity = motion, ea = a, eb = b, ec = c;
    if (ellipsoid)
    {
        centre = Vector3::ZERO;
        velocity = motion / query.scale;
        ea = (a - query.start) / query.scale;
        eb = (b - query.start) / query.scale;
        ec = (c - query.start) / query.scale;
    }
    Vector3 contact;
    const float t = sphereTriangleContactTime(centre, query.radius, velocity, ea, eb, ec, contact);
    if (!std::isfinite(t) || t > 1.0f)
        return false;
    float distance;
    if (ellipsoid)
    {
        contact = contact * query.scale + query.start;
        distance = (velocity * t * query.scale).length();
    }
    else
        distance = t * query.length;
    if (std::isnan(distance))
        return false;
    hit.distance = distance;
    hit.contact = contact;
    hit.corners[0] = a;
    hit.corners[1] = b;
    hit.corners[2] = c;
    hit.normal = faceNormal(a, b, c);
    return true;
}
} // namespace

float sphereTriangleContactTime(const Vector3& centre, float radius, const Vector3& velocity, const Vector3& a,
                                const Vector3& b, const Vector3& c, Vector3& contact)
{
    const Vector3 normal = faceNormal(a, b, c);
    if (normal == Vector3::ZERO)
        return kInfinity;
    const float approach = velocity.dotProduct(normal);
    // Moving away from the face never touches it.
    if (approach > 0.0f)
        return kInfinity;
    const float startDistance = normal.dotProduct(centre - a);
    if (startDistance < -radius)
        return kInfinity;

    if (startDistance <= radius)
    {
        // The sphere reaches the plane already: in contact when it overlaps the face, or
        // touches it and presses on; merely grazing it along the face is no contact.
        Vector3 closest;
        const float distance = closestPointOnTriangle(centre, a, b, c, closest);
        if (distance < radius || (distance <= radius && approach < 0.0f))
        {
            contact = closest;
            return 0.0f;
        }
    }
    else
    {
        if (approach == 0.0f)
            return kInfinity;
        const float t = (startDistance - radius) / -approach;
        const Vector3 onPlane = centre + velocity * t - normal * radius;
        if (Math::pointInTri3D(onPlane, a, b, c, normal))
        {
            contact = onPlane;
            return t;
        }
    }

    // The face is missed: the first corner or edge met.
    float best = kInfinity;
    const float speed2 = velocity.squaredLength();
    const Vector3 corners[3] = {a, b, c};
    for (const Vector3& corner : corners)
    {
        const Vector3 offset = centre - corner;
        float t;
        if (lowestRoot(speed2, 2.0f * velocity.dotProduct(offset), offset.squaredLength() - radius * radius, best, t))
        {
            best = t;
            contact = corner;
        }
    }
    for (int i = 0; i < 3; ++i)
    {
        const Vector3& from = corners[i];
        const Vector3 edge = corners[(i + 1) % 3] - from;
        const Vector3 base = from - centre;
        const float edge2 = edge.squaredLength();
        if (edge2 <= 0.0f)
            continue;
        const float edgeVelocity = edge.dotProduct(velocity);
        const float edgeBase = edge.dotProduct(base);
        const float qa = edge2 * -speed2 + edgeVelocity * edgeVelocity;
        const float qb = edge2 * (2.0f * velocity.dotProduct(base)) - 2.0f * edgeVelocity * edgeBase;
        const float qc = edge2 * (radius * radius - base.squaredLength()) + edgeBase * edgeBase;
        float t;
        if (!lowestRoot(qa, qb, qc, best, t))
            continue;
        const float along = (edgeVelocity * t - edgeBase) / edge2;
        if (along >= 0.0f && along <= 1.0f)
        {
            best = t;
            contact = from + edge * along;
        }
    }
    return best;
}

bool sweepTriangle(const EllipsoidSweep& query, SweepHit& hit, const Vector3& a, const Vector3& b, const Vector3& c)
{
    return sweep(query, hit, a, b, c);
}

bool sweepWorldTriangle(const EllipsoidSweep& query, SweepHit& hit, const Vector3& a, const Vector3& b,
                        const Vector3& c)
{
    return sweep(query, hit, a, b, c);
}

bool sweepTriangleList(std::uint32_t indexCount, const std::uint16_t* indices, bool doubleSided,
                       const EllipsoidSweep& query, const Matrix4& worldTransform, const Vector3* vertices,
                       SweepHitList& hits)
{
    bool touched = false;
    for (std::uint32_t i = 0; i + 2 < indexCount; i += 3)
    {
        const Vector3 a = worldTransform * vertices[indices[i]];
        Vector3 b = worldTransform * vertices[indices[i + 1]];
        Vector3 c = worldTransform * vertices[indices[i + 2]];
        if (!doubleSided && Plane(a, b, c).getDistance(query.start) < 0.0f)
            std::swap(b, c);
        SweepHit hit;
        if (sweepTriangle(query, hit, a, b, c))
        {
            hits.push_back(hit);
            touched = true;
        }
    }
    return touched;
}

bool sweepObjects(SweepHitList& hits, const EllipsoidSweep& query, const std::vector<CollisionTriangles>& meshes)
{
    bool touched = false;
    for (const CollisionTriangles& mesh : meshes)
    {
        const bool doubleSided = !mesh.owner || mesh.owner->isDoubleSided();
        const Matrix4 transform = mesh.object ? mesh.object->getWorldTransform() : Matrix4::IDENTITY;
        const std::size_t before = hits.size();
        if (sweepTriangleList(mesh.indexCount, mesh.indices, doubleSided, query, transform, mesh.vertices, hits))
        {
            touched = true;
            for (std::size_t i = before; i < hits.size(); ++i)
                hits[i].object = mesh.object;
        }
    }
    return touched;
}
} // namespace Ogre
