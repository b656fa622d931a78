#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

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
};
using CollisionMeshPtr = std::shared_ptr<ICollisionMesh>;

// One placed collision mesh of a world.
class ICollisionObject
{
public:
    virtual ~ICollisionObject() = default;
    virtual void setPosition(float x, float y, float z) = 0;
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
