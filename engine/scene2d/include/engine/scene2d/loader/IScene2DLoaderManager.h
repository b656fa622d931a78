#pragma once

namespace Ogre
{
class IScene2D;
class Scene2DObjectNode;

// The background loader of scene objects: requests run on the work queue's threads and
// their results are applied on the main thread. It registers itself when built; until
// then there is none and asynchronous loading does nothing.
class IScene2DLoaderManager
{
public:
    IScene2DLoaderManager() { slot() = this; }
    virtual ~IScene2DLoaderManager()
    {
        if (slot() == this)
            slot() = nullptr;
    }
    static IScene2DLoaderManager* getSingletonPtr() { return slot(); }

    virtual void requestLoad(Scene2DObjectNode* node) = 0;
    virtual void requestUnload(Scene2DObjectNode* node) = 0;
    // Drops every request of the scene's nodes.
    virtual void cancelRequests(IScene2D* scene) = 0;

private:
    static IScene2DLoaderManager*& slot()
    {
        static IScene2DLoaderManager* instance = nullptr;
        return instance;
    }
};
} // namespace Ogre
