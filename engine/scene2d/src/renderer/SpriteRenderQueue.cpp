#include "engine/scene2d/renderer/SpriteRenderQueue.h"

#include "engine/core/log/EngineLog.h"

#include <OgreMovableObject.h>
#include <OgrePass.h>
#include <OgreRenderable.h>

#include <algorithm>

namespace Ogre
{
SpriteRenderQueue::~SpriteRenderQueue()
{
    detach();
}

bool SpriteRenderQueue::objectAboutToBeQueued(MovableObject* object)
{
    if (object->getTypeFlags() & LATE_TYPE_FLAGS)
        mLateObjects.push_back(object);
    else
        mObjects.push_back(object);
    return false;
}

void SpriteRenderQueue::queueCleared()
{
    mObjects.clear();
    mLateObjects.clear();
}

void SpriteRenderQueue::detach()
{
    if (mSceneManager && mSceneManager->getMOUpdateRenderQueueListener() == this)
        mSceneManager->setMOUpdateRenderQueueListener(nullptr);
    mSceneManager = nullptr;
    queueCleared();
}

void SpriteRenderQueue::setSceneManager(Ogre::SceneManager* manager)
{
    detach();
    if (!manager)
        return;
    auto* engineManager = dynamic_cast<Ext::SceneManager*>(manager);
    if (!engineManager)
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] scene manager \"" + manager->getName() +
                                        "\" is not the engine's: its 3D objects are not merged with the layers");
        return;
    }
    mSceneManager = engineManager;
    mSceneManager->setMOUpdateRenderQueueListener(this);
}

void SpriteRenderQueue::sort(DrawList& list, const Camera* camera)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const SpriteRender& a, const SpriteRender& b) { return a.key > b.key; });
    const auto queueOrder = [camera](const SpriteRender& a, const SpriteRender& b) {
        if (a.shadow != b.shadow)
            return a.shadow;
        if (a.priority != b.priority)
            return a.priority < b.priority;
        if (a.transparent != b.transparent)
            return !a.transparent;
        if (!a.transparent)
        {
            if (a.pass->getHash() != b.pass->getHash())
                return a.pass->getHash() < b.pass->getHash();
            return a.pass < b.pass;
        }
        if (camera)
        {
            const Real depthA = a.renderable->getSquaredViewDepth(camera);
            const Real depthB = b.renderable->getSquaredViewDepth(camera);
            if (depthA != depthB)
                return depthA > depthB;
        }
        return a.pass->getHash() < b.pass->getHash();
    };
    for (auto run = list.begin(); run != list.end();)
    {
        if (!run->is3D())
        {
            ++run;
            continue;
        }
        auto end = std::find_if(run, list.end(), [](const SpriteRender& entry) { return !entry.is3D(); });
        std::stable_sort(run, end, queueOrder);
        run = end;
    }
}
} // namespace Ogre
