#pragma once
#include "engine/canvas/sprite/Sprite.h"

#include <OgreRenderQueue.h>

#include <memory>

namespace Ogre
{
class MovableObjectSpriteOperator;
class WireBoundingBox;

// A movable object of the scene drawn into the canvas with its own camera: its
// renderables are drawn the moment they are queued, never left in the queue.
class MovableObjectSprite : public Sprite, public RenderQueue::RenderableListener
{
    OGRE_DECLARE_CLASS(MovableObjectSprite)

public:
    MovableObjectSprite(const TOgreName& name, ICanvas* canvas, MovableObjectSpriteOperator* op);
    ~MovableObjectSprite() override;

    void setMovableObject(MovableObject* object, Camera* camera);
    MovableObject* getMovableObject() const { return mObject; }
    Camera* getCamera() const { return mCamera; }
    SceneNode* getNode() const { return mNode.get(); }

    void buildGeometry() override;
    void updateBoundingBox() override;
    void render() override;
    bool renderableQueued(Renderable* renderable, uint8 groupId, ushort priority, Technique** technique,
                          RenderQueue* queue) override;

private:
    MovableObject* mObject = nullptr;
    std::unique_ptr<SceneNode> mNode;
    Camera* mCamera = nullptr;
    MovableObjectSpriteOperator* mOperator;
    std::unique_ptr<WireBoundingBox> mBounds;
};
} // namespace Ogre
