#pragma once
#include "engine/render/scene/SceneManager.h"
#include "engine/scene2d/renderer/SpriteRender.h"

#include <vector>

namespace Ogre
{
// Takes the movable objects of a frame out of the engine scene manager's render queue so
// that the scene canvas renderer draws them between the sprites of the 2D layers.
class SpriteRenderQueue : public Ext::SceneManager::MOUpdateRenderQueueListener
{
public:
    using ObjectList = std::vector<MovableObject*>;
    using DrawList = std::vector<SpriteRender>;

    // Objects of these type flags are drawn after every layer.
    static const std::uint32_t LATE_TYPE_FLAGS = 0x80100;

    SpriteRenderQueue() = default;
    ~SpriteRenderQueue() override;
    SpriteRenderQueue(const SpriteRenderQueue&) = delete;
    SpriteRenderQueue& operator=(const SpriteRenderQueue&) = delete;

    bool objectAboutToBeQueued(MovableObject* object) override;
    void queueCleared() override;

    // Leaves the previous manager; a manager that is not the engine's takes no listener,
    // which is logged, and the queue listens to none.
    void setSceneManager(Ogre::SceneManager* manager);
    Ext::SceneManager* getSceneManager() const { return mSceneManager; }

    const ObjectList& getObjects() const { return mObjects; }
    const ObjectList& getLateObjects() const { return mLateObjects; }
    DrawList& getDrawList() { return mDrawList; }

    // Larger key first, stable; then each run of 3D entries in the render queue's own
    // order as seen from the camera (may be null: transparent entries keep their order).
    static void sort(DrawList& list, const Camera* camera);

private:
    void detach();

    ObjectList mObjects;
    ObjectList mLateObjects;
    DrawList mDrawList;
    Ext::SceneManager* mSceneManager = nullptr;
};
} // namespace Ogre
