#include "engine/scene2d/resource/IObjectResourceManager.h"

namespace Ogre
{
IObjectResourceManager* IObjectResourceManager::msSingleton = nullptr;

IObjectResourceManager::IObjectResourceManager()
{
    msSingleton = this;
}

IObjectResourceManager::~IObjectResourceManager()
{
    if (msSingleton == this)
        msSingleton = nullptr;
}
} // namespace Ogre
