#pragma once
// A collision world over plain triangle lists: rays, sweeps and overlaps answered by
// brute force with the sweep queries, for tests and benchmarks of the world's users.
#include "engine/collision/EllipsoidSweep.h"
#include "engine/collision/ICollisionSystem.h"
#include "engine/core/math/MathAdditions.h"

#include <OgreMath.h>
#include <OgreRay.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace CollisionTest
{
using Ogre::Vector3;

struct TriangleObject : Ogre::ICollisionObject, Ogre::ICollisionMesh
{
    void setPosition(float x, float y, float z) override { transform.makeTrans(x, y, z); }
    Ogre::Matrix4 getWorldTransform() const override { return transform; }
    std::uint32_t getQueryFlags() const override { return flags; }
    bool isDoubleSided() const override { return doubleSided; }

    std::vector<Vector3> vertices;
    std::vector<std::uint16_t> indices;
    Ogre::Matrix4 transform = Ogre::Matrix4::IDENTITY;
    std::uint32_t flags = 1;
    bool doubleSided = false;
    float surfaceHeight = 0.0f; // answered by sphere queries (water)
};

class TriangleWorld : public Ogre::ICollisionWorld
{
public:
    // A new object of the given triangles (three corners each, in object space).
    TriangleObject* addTriangles(const std::vector<Vector3>& corners, std::uint32_t flags = 1)
    {
        auto object = std::make_unique<TriangleObject>();
        object->flags = flags;
        for (const Vector3& corner : corners)
        {
            object->indices.push_back(static_cast<std::uint16_t>(object->vertices.size()));
            object->vertices.push_back(corner);
        }
        m_objects.push_back(std::move(object));
        return m_objects.back().get();
    }
    // A square of two triangles facing +y at height y, half size h about (cx, cz).
    TriangleObject* addFloor(float y, float h = 50.0f, float cx = 0.0f, float cz = 0.0f, std::uint32_t flags = 1)
    {
        const Vector3 a(cx - h, y, cz - h), b(cx + h, y, cz - h), c(cx + h, y, cz + h), d(cx - h, y, cz + h);
        return addTriangles({a, c, b, a, d, c}, flags);
    }
    void clear() { m_objects.clear(); }
    std::size_t triangleCount() const
    {
        std::size_t count = 0;
        for (const auto& object : m_objects)
            count += object->indices.size() / 3;
        return count;
    }

    bool rayQuery(const Ogre::Ray& ray, float maxDistance, float& distance, unsigned queryMask) override
    {
        Ogre::CollisionRayHit hit;
        if (!rayHit(ray, maxDistance, hit, queryMask))
            return false;
        distance = hit.distance;
        return true;
    }
    Ogre::ICollisionObject* createObject(const Ogre::CollisionMeshPtr&) override { return nullptr; }
    void destroyObject(Ogre::ICollisionObject*) override {}

    bool rayHit(const Ogre::Ray& ray, float maxDistance, Ogre::CollisionRayHit& hit, std::uint32_t mask) override
    {
        ++rays;
        trianglesTested += triangleCount();
        bool found = false;
        for (const auto& object : m_objects)
        {
            if (!(object->flags & mask))
                continue;
            for (std::size_t i = 0; i + 2 < object->indices.size(); i += 3)
            {
                const Vector3& la = object->vertices[object->indices[i]];
                const Vector3& lb = object->vertices[object->indices[i + 1]];
                const Vector3& lc = object->vertices[object->indices[i + 2]];
                const auto result = Ogre::Math::intersects(ray, object->transform * la, object->transform * lb,
                                                           object->transform * lc, true, true);
                if (result.first && result.second <= maxDistance && (!found || result.second < hit.distance))
                {
                    found = true;
                    hit.distance = result.second;
                    hit.corners[0] = la;
                    hit.corners[1] = lb;
                    hit.corners[2] = lc;
                    hit.object = object.get();
                }
            }
        }
        return found;
    }

    Ogre::EllipsoidSweepResult sweepEllipsoid(const Vector3& centre, float radius, const Vector3& scale,
                                              const Ogre::DirectedMagnitude& motion, std::uint32_t mask,
                                              std::set<Ogre::ICollisionObject*>& touched) override
    {
        ++sweeps;
        Ogre::EllipsoidSweepResult result;
        if (motion.w <= 0.0f)
            return result;
        Ogre::EllipsoidSweep query;
        query.start = centre;
        query.direction = motion.direction();
        query.length = motion.w;
        query.radius = radius;
        query.scale = scale;
        Ogre::SweepHitList hits;
        Ogre::sweepObjects(hits, query, meshes(mask));
        trianglesTested += triangleCount();
        for (const Ogre::SweepHit& hit : hits)
        {
            touched.insert(hit.object);
            const float fraction = hit.distance / motion.w;
            if (!result.hit || fraction < result.fraction)
            {
                result.hit = true;
                result.fraction = fraction;
                result.normal = hit.normal;
            }
        }
        return result;
    }

    bool sweepSphere(const Vector3& start, const Vector3& direction, float radius, float length, std::uint32_t mask,
                     std::vector<Ogre::SphereSweepHit>& out) override
    {
        Ogre::EllipsoidSweep query;
        query.start = start;
        query.direction = direction;
        query.length = length;
        query.radius = radius;
        const std::size_t before = out.size();
        for (const auto& object : m_objects)
        {
            if (!(object->flags & mask))
                continue;
            Ogre::SweepHitList hits;
            if (!Ogre::sweepObjects(hits, query, {triangles(*object)}))
                continue;
            float nearest = std::numeric_limits<float>::max();
            for (const Ogre::SweepHit& hit : hits)
                nearest = std::min(nearest, hit.distance);
            out.push_back({nearest, object.get(), object->flags});
        }
        std::sort(out.begin() + before, out.end(),
                  [](const Ogre::SphereSweepHit& a, const Ogre::SphereSweepHit& b) { return a.distance < b.distance; });
        return out.size() > before;
    }

    void overlapSphere(float, const Vector3&, std::uint32_t mask, std::vector<Ogre::CollisionTriangles>& out) override
    {
        for (const Ogre::CollisionTriangles& mesh : meshes(mask))
            out.push_back(mesh);
    }

    bool sphereQuery(const Vector3& centre, float radius, std::uint32_t mask,
                     std::vector<Ogre::SphereQueryHit>& out) override
    {
        bool found = false;
        for (const auto& object : m_objects)
            if ((object->flags & mask) && touches(*object, centre, radius))
            {
                out.push_back({object.get(), object->surfaceHeight});
                found = true;
            }
        return found;
    }

    bool sphereTest(const Vector3& centre, float radius, std::uint32_t mask) override
    {
        for (const auto& object : m_objects)
            if ((object->flags & mask) && touches(*object, centre, radius))
                return true;
        return false;
    }

    int rays = 0;
    int sweeps = 0;
    std::size_t trianglesTested = 0; // by rays and ellipsoid sweeps

private:
    static Ogre::CollisionTriangles triangles(const TriangleObject& object)
    {
        Ogre::CollisionTriangles mesh;
        mesh.owner = &object;
        mesh.indexCount = static_cast<std::uint32_t>(object.indices.size());
        mesh.indices = object.indices.data();
        mesh.vertices = object.vertices.data();
        mesh.object = const_cast<TriangleObject*>(&object);
        return mesh;
    }
    std::vector<Ogre::CollisionTriangles> meshes(std::uint32_t mask) const
    {
        std::vector<Ogre::CollisionTriangles> out;
        for (const auto& object : m_objects)
            if (object->flags & mask)
                out.push_back(triangles(*object));
        return out;
    }
    static bool touches(const TriangleObject& object, const Vector3& centre, float radius)
    {
        for (std::size_t i = 0; i + 2 < object.indices.size(); i += 3)
        {
            Vector3 closest;
            if (Ogre::closestPointOnTriangle(centre, object.transform * object.vertices[object.indices[i]],
                                             object.transform * object.vertices[object.indices[i + 1]],
                                             object.transform * object.vertices[object.indices[i + 2]],
                                             closest) <= radius)
                return true;
        }
        return false;
    }

    std::vector<std::unique_ptr<TriangleObject>> m_objects;
};
} // namespace CollisionTest
