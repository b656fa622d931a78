#include "engine/animation/scenenode/SceneManagerLink.h"

#include <OgreRoot.h>

namespace Ogre
{
SceneManagerLink::~SceneManagerLink()
{
    if (mManager)
        mManager->removeListener(this);
}

SceneManager* SceneManagerLink::get()
{
    if (mManager)
        return mManager;
    Root* root = Root::getSingletonPtr();
    if (!root || root->getSceneManagers().empty())
        return nullptr;
    mManager = root->getSceneManagers().begin()->second;
    mManager->addListener(this);
    return mManager;
}

void SceneManagerLink::sceneManagerDestroyed(SceneManager* source)
{
    if (source != mManager)
        return;
    // The dying manager's listener list goes with it.
    mManager = nullptr;
    if (mOnLost)
        mOnLost();
}
} // namespace Ogre
