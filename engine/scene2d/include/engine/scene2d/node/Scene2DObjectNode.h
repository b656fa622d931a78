#pragma once
#include "engine/core/name/TOgreName.h"
#include "engine/scene2d/quadtree/AxisAlignedBox2D.h"
#include "engine/scene2d/quadtree/TQuadTreeSceneManager.h"

#include <OgreDataStream.h>
#include <OgreResource.h>

#include <atomic>
#include <list>
#include <mutex>
#include <set>
#include <utility>

namespace Ogre
{
class ILayer;
class IObjectInstance;
class IScene2D;
class OgreObject;
namespace Ext
{
class ResourceManager;
}

// One object of a layer, filed in the layer's quadtree. It holds either the live object
// or the object's data still serialised, and is brought to life in steps as the camera
// comes near: preload (state 0 -> 1: list the resources), loadResources (1 -> 2: find the
// engine's records of them, safe on a loader thread), createObject (2 -> 3, main thread:
// load the resources, which makes GL objects, and build the object). Each state change is
// one compare-exchange, so a step is done once by whichever side wins.
class Scene2DObjectNode
{
public:
    using QuadTreeNode = QT::TQuadTreeNode<Scene2DObjectNode>;
    using ResourceName = std::pair<TOgreName, TOgreName>; // type, name
    using PendingList = std::list<ResourceName>;
    using LoadedList = std::list<ResourcePtr>;
    // A listed resource and the engine's record of it (empty for OGRE's own managers).
    using PreparedList = std::list<std::pair<ResourceName, ResourcePtr>>;

    enum State : std::int32_t
    {
        STATE_EMPTY = 0,
        STATE_PRELOADED = 1,
        STATE_RESOURCES_LOADED = 2,
        STATE_CREATED = 3,
    };

    explicit Scene2DObjectNode(IScene2D* scene);
    // Around a live instance or movable object: state 3.
    Scene2DObjectNode(IScene2D* scene, IObjectInstance* instance);
    Scene2DObjectNode(IScene2D* scene, MovableObject* movable);
    ~Scene2DObjectNode();
    Scene2DObjectNode(const Scene2DObjectNode&) = delete;
    Scene2DObjectNode& operator=(const Scene2DObjectNode&) = delete;

    const AxisAlignedBox2D& getBounds() const { return mBounds; }
    void setBounds(const AxisAlignedBox2D& bounds) { mBounds = bounds; }
    OgreObject* getObject() const { return mObject; }
    IScene2D* getScene() const { return mScene; }
    void setPreloadData(const DataStreamPtr& data) { mPreloadData = data; }
    const DataStreamPtr& getPreloadData() const { return mPreloadData; }
    void setPostloadData(const DataStreamPtr& data) { mPostloadData = data; }
    const DataStreamPtr& getPostloadData() const { return mPostloadData; }
    QuadTreeNode* getQuadTreeNode() const { return mQuadTreeNode; }
    void setQuadTreeNode(QuadTreeNode* node) { mQuadTreeNode = node; }
    ILayer* getLayer() const { return mLayer; }
    void setLayer(ILayer* layer) { mLayer = layer; }
    bool isActive() const { return mActive.load(); }
    void setActive(bool active) { mActive.store(active); }
    std::int32_t getLoadState() const { return mState.load(); }
    PendingList getPendingResources() const;
    std::size_t getLoadedResourceCount() const;
    std::size_t getPreparedResourceCount() const;

    bool preload(bool force);
    bool loadResources(bool force);
    bool createObject();
    bool unloadObject(bool force);
    void releaseResources();
    bool releaseResourcesIfInactive();
    void collectResourceNames(std::set<TOgreName>& out);

    // Takes the object down (instance through its class's factory, movable object
    // with its scene node through its scene manager).
    static void destroyObject(IScene2D* scene, OgreObject* object);

private:
    bool isDue() const;
    void loadPreparedResources();
    static Ext::ResourceManager* engineManagerOf(const TOgreName& type);

    AxisAlignedBox2D mBounds;
    OgreObject* mObject = nullptr;
    DataStreamPtr mPreloadData;
    DataStreamPtr mPostloadData;
    IScene2D* mScene;
    QuadTreeNode* mQuadTreeNode = nullptr;
    ILayer* mLayer = nullptr;
    std::atomic<bool> mActive{false};
    std::set<TOgreName> mResourceNames;
    std::atomic<std::int32_t> mState{STATE_EMPTY};
    mutable std::mutex mLoadedLock;
    LoadedList mLoadedResources;
    PreparedList mPreparedResources;
    mutable std::mutex mPendingLock;
    PendingList mPendingResources;
};
} // namespace Ogre
