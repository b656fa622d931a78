#pragma once
#include "engine/collision/DirectedMagnitude.h"

#include <OgreColourValue.h>
#include <OgreMatrix4.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Ogre
{
class MovableObject;
class Ray;
class SceneManager;

// Triangles shared by collision objects.
class ICollisionMesh
{
public:
    virtual ~ICollisionMesh() = default;
    // Both faces of its triangles collide.
    virtual bool isDoubleSided() const { return false; }
};
using CollisionMeshPtr = std::shared_ptr<ICollisionMesh>;

// One placed collision mesh of a world.
class ICollisionObject
{
public:
    virtual ~ICollisionObject() = default;
    virtual void setPosition(float x, float y, float z) = 0;
    // Places the mesh in the world: its scene node's full transform.
    virtual Matrix4 getWorldTransform() const { return Matrix4::IDENTITY; }
    virtual std::uint32_t getQueryFlags() const { return 0xFFFFFFFFu; }
    // The name the scene gave the object (the area a character stands in).
    virtual std::string getName() const { return std::string(); }
};

// The nearest hit of a ray: its distance and the hit triangle in the object's space.
struct CollisionRayHit
{
    float distance = 0.0f;
    Vector3 corners[3] = {Vector3::ZERO, Vector3::ZERO, Vector3::ZERO};
    ICollisionObject* object = nullptr;

    // The triangle's face normal in world space; zero for a degenerate triangle.
    Vector3 worldNormal() const;
};

// One hit of a sphere swept through a world, sorted by distance.
struct SphereSweepHit
{
    float distance = 0.0f;
    ICollisionObject* object = nullptr;
    std::uint32_t queryFlags = 0;
};

// The triangles of one collision object as the world hands them out.
struct CollisionTriangles
{
    const ICollisionMesh* owner = nullptr; // none: double-sided
    std::uint32_t indexCount = 0;
    const std::uint16_t* indices = nullptr;
    const Vector3* vertices = nullptr;
    ICollisionObject* object = nullptr; // none: the identity places it
};

// An object found by a sphere query and, for water, its surface height.
struct SphereQueryHit
{
    ICollisionObject* object = nullptr;
    float surfaceHeight = 0.0f;
};

// The result of an ellipsoid sweep through a world.
struct EllipsoidSweepResult
{
    bool hit = false;
    float fraction = 1.0f; // of the motion travelled before contact
    Vector3 normal = Vector3::ZERO;
};

// Draws collision shapes while collision debugging is on.
class ICollisionDebugDrawer
{
public:
    virtual ~ICollisionDebugDrawer() = default;
    virtual void clear() = 0;
    virtual void drawEllipsoid(const Vector3& position, float radius, const ColourValue& colour, const Vector3& scale,
                               const Quaternion& orientation) = 0;
    virtual void drawLine(const Vector3& from, const Vector3& to, const ColourValue& fromColour,
                          const ColourValue& toColour) = 0;
};

// A world of collision objects: the display layer's "MainWorld".
class ICollisionWorld
{
public:
    virtual ~ICollisionWorld() = default;
    // The first hit along the ray within maxDistance whose flags meet the mask.
    virtual bool rayQuery(const Ray& ray, float maxDistance, float& distance, unsigned queryMask) = 0;
    virtual ICollisionObject* createObject(const CollisionMeshPtr& mesh) = 0;
    virtual void destroyObject(ICollisionObject* object) = 0;

    // The queries below answer "nothing there" until a world implements them.
    // The nearest hit along the ray with its triangle and object.
    virtual bool rayHit(const Ray&, float /*maxDistance*/, CollisionRayHit& /*hit*/, std::uint32_t /*queryMask*/)
    {
        return false;
    }
    // An upright ellipsoid (radius × scale per axis) about centre moving along motion;
    // the objects touched are added to touched.
    virtual EllipsoidSweepResult sweepEllipsoid(const Vector3& /*centre*/, float /*radius*/, const Vector3& /*scale*/,
                                                const DirectedMagnitude& /*motion*/, std::uint32_t /*queryMask*/,
                                                std::set<ICollisionObject*>& /*touched*/)
    {
        return EllipsoidSweepResult();
    }
    // Every hit of a sphere swept from start along the unit direction, sorted by distance.
    virtual bool sweepSphere(const Vector3& /*start*/, const Vector3& /*direction*/, float /*radius*/,
                             float /*length*/, std::uint32_t /*queryMask*/, std::vector<SphereSweepHit>& /*hits*/)
    {
        return false;
    }
    // The triangle lists of the objects overlapping the sphere.
    virtual void overlapSphere(float /*radius*/, const Vector3& /*centre*/, std::uint32_t /*queryMask*/,
                               std::vector<CollisionTriangles>& /*out*/)
    {
    }
    // The objects a sphere meets (water answers its surface height).
    virtual bool sphereQuery(const Vector3& /*centre*/, float /*radius*/, std::uint32_t /*queryMask*/,
                             std::vector<SphereQueryHit>& /*out*/)
    {
        return false;
    }
    virtual bool sphereTest(const Vector3& /*centre*/, float /*radius*/, std::uint32_t /*queryMask*/) { return false; }
};

// A projected decal; attachable to a scene node as a movable object.
class IDecal
{
public:
    virtual ~IDecal() = default;
    virtual void setVisible(bool visible) = 0;
    virtual void setSize(float width, float height) = 0;
    virtual void setProjectionHeight(float height) = 0;
    virtual void setMaterialName(const std::string& name) = 0;
    // The projection's fine parameter and the value it projects onto.
    virtual void setParameter(float value) = 0;
    virtual void setTarget(std::uint32_t target) = 0;
    virtual MovableObject* getMovableObject() = 0;
};

class IDecalSystem
{
public:
    virtual ~IDecalSystem() = default;
    virtual void setSceneManager(SceneManager* sceneManager) = 0;
    virtual SceneManager* getSceneManager() = 0;
    virtual void setCollisionWorld(ICollisionWorld* world) = 0;
    virtual IDecal* createDecal(int kind, const std::string& name) = 0;
    virtual void destroyDecal(IDecal* decal) = 0;
};

// The collision system and its decals. It registers itself when its plug-in builds it;
// until then there is none: picks miss and no decal shows.
class ICollisionSystem
{
public:
    ICollisionSystem() { slot() = this; }
    virtual ~ICollisionSystem()
    {
        if (slot() == this)
            slot() = nullptr;
    }
    static ICollisionSystem* getSingletonPtr() { return slot(); }

    virtual ICollisionWorld* createWorld(const std::string& name) = 0;
    virtual void destroyWorld(ICollisionWorld* world) = 0;
    virtual void setSceneManager(SceneManager* sceneManager) = 0;
    virtual IDecalSystem* getDecalSystem() = 0;
    // Null while collision debug drawing is off.
    virtual ICollisionDebugDrawer* getDebugDrawer() { return nullptr; }
    // A mesh of 16-bit triangle indices over vertices of three floats each.
    virtual CollisionMeshPtr createMesh(const std::uint16_t* indices, std::size_t indexCount,
                                        const float* vertices, std::size_t vertexCount) = 0;

private:
    static ICollisionSystem*& slot()
    {
        static ICollisionSystem* instance = nullptr;
        return instance;
    }
};
} // namespace Ogre
