#include "engine/animation/fade/AnimationEffectManagers.h"

#include "engine/animation/fade/MovableObjectFadeManager.h"
#include "engine/animation/shake/CameraShakeManager.h"

namespace Ogre
{
namespace AnimationEffectManagers
{
void start()
{
    if (!MovableObjectFadeManager::getSingletonPtr())
        new MovableObjectFadeManager;
    if (!CameraShakeManager::getSingletonPtr())
        new CameraShakeManager;
}

void stop()
{
    delete CameraShakeManager::getSingletonPtr();
    delete MovableObjectFadeManager::getSingletonPtr();
}
} // namespace AnimationEffectManagers
} // namespace Ogre
