#pragma once
#include "engine/scene2d/renderer/SpriteRenderQueue.h"

#include <OgreRenderQueue.h>

namespace Ogre
{
// Set on the render queue while one object queues its renderables: files one draw-list
// entry per pass of each renderable's technique and keeps the renderable out of the queue.
class SolidRenderQueueListener : public RenderQueue::RenderableListener
{
public:
    explicit SolidRenderQueueListener(SpriteRenderQueue::DrawList& list) : mList(list) {}

    void setKey(std::int32_t key) { mKey = key; }
    bool renderableQueued(Renderable* renderable, uint8 groupId, ushort priority, Technique** technique,
                          RenderQueue* queue) override;

protected:
    // The technique the entries take their passes from; null files nothing.
    virtual Technique* chooseTechnique(Renderable* renderable, Technique* intended);
    virtual bool isShadow() const { return false; }

private:
    SpriteRenderQueue::DrawList& mList;
    std::int32_t mKey = 0;
};
} // namespace Ogre
