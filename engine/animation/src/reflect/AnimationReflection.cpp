#include "engine/animation/reflect/AnimationReflection.h"

#include "engine/animation/reflect/LightAdapter.h"
#include "engine/animation/reflect/NodeAnimationTrackKey.h"
#include "engine/animation/reflect/ParticleEmitterAdapter.h"
#include "engine/core/property/PropertySystem.h"

namespace Ogre
{
namespace AnimationReflection
{
namespace
{
const char* const s_sets[] = {"ParticleEmitter", "Light", "NodeAnimationTrackKey"};
}

void createPropertySets()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system)
        return;
    removePropertySets();
    Ext::ParticleEmitterAdapter::createPropertySet();
    Ext::LightAdapter::createPropertySet();
    NodeAnimationTrackKey::createPropertySet();
}

void removePropertySets()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system)
        return;
    for (const char* name : s_sets)
    {
        if (system->getPropertySet(TOgreName(name)))
            system->unregisterPropertySet(TOgreName(name));
    }
}
} // namespace AnimationReflection
} // namespace Ogre
