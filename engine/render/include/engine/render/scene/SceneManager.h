#pragma once
#include <OgreSceneManager.h>

#include <functional>
#include <map>

namespace Ogre
{
namespace Ext
{
// The engine's generic scene manager: it makes the engine's scene nodes, asks its
// movable-object listener before it queues an object, and makes and lists the engine's
// static geometry.
class SceneManager : public Ogre::SceneManager
{
public:
    // Asked for every movable object about to be queued; false: the listener takes it
    // and the scene manager does not queue it.
    class MOUpdateRenderQueueListener
    {
    public:
        virtual ~MOUpdateRenderQueueListener() = default;
        virtual bool objectAboutToBeQueued(MovableObject* object);
        // The render queue was cleared.
        virtual void queueCleared();
    };

    using StaticGeometryMaker = std::function<StaticGeometry*(Ogre::SceneManager*, const String&)>;

    static const char* const TYPE_NAME;

    explicit SceneManager(const String& instanceName, const String& typeName = TYPE_NAME);
    ~SceneManager() override;

    const String& getTypeName() const override { return mTypeName; }

    void setMOUpdateRenderQueueListener(MOUpdateRenderQueueListener* listener) { mQueueListener = listener; }
    MOUpdateRenderQueueListener* getMOUpdateRenderQueueListener() const { return mQueueListener; }

    // The scene-node walk of OGRE with the listener asked per object.
    void _findVisibleObjects(Camera* camera, VisibleObjectsBoundsInfo* visibleBounds, bool onlyShadowCasters) override;
    void destroyCamera(Camera* camera) override;
    void clearScene() override;

    // The engine's static geometry: made by the maker the engine installs (OGRE's own
    // until then), listed by name and destroyed with the scene manager.
    static void setStaticGeometryMaker(const StaticGeometryMaker& maker);
    StaticGeometry* createEngineStaticGeometry(const String& name);
    StaticGeometry* getEngineStaticGeometry(const String& name) const;
    void destroyEngineStaticGeometry(const String& name);
    const std::map<String, StaticGeometry*>& getEngineStaticGeometries() const { return mStaticGeometries; }

protected:
    Ogre::SceneNode* createSceneNodeImpl() override;
    Ogre::SceneNode* createSceneNodeImpl(const String& name) override;

private:
    void findVisible(Ogre::SceneNode* node, Camera* camera, RenderQueue* queue, VisibleObjectsBoundsInfo* bounds,
                     bool onlyShadowCasters);

    String mTypeName;
    MOUpdateRenderQueueListener* mQueueListener = nullptr;
    std::map<String, StaticGeometry*> mStaticGeometries;
};
} // namespace Ext
} // namespace Ogre
