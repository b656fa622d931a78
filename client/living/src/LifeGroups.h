#pragma once
#include <cstdint>

class IEntity;
class IGameLiving;
class IGlobalProvider;
namespace Ogre
{
class ICombineEffectGroupResourceManagerWrapper;
class ICombineEffectGroupStateWrapper;
class IModelViewWrapper;
} // namespace Ogre

// What the life states, the death fly and the mount object share: the display layer's
// group manager, stage starts and the entity's handle events.
namespace LifeGroups
{
// Null without a 3D world, display layer or manager.
Ogre::ICombineEffectGroupResourceManagerWrapper* manager(IGlobalProvider& provider);
// Hands every stage a block of the source and, when given, the target model, then starts
// it; withScene puts the display layer's viewport in the block. The stage count.
std::uint16_t startStages(IGlobalProvider& provider, Ogre::ICombineEffectGroupStateWrapper* state,
                          Ogre::IModelViewWrapper* source, Ogre::IModelViewWrapper* target, bool withScene);
// Fires the event with a 4-byte copy of the entity's handle.
void fireHandleEvent(IEntity& entity, std::uint32_t eventId);
} // namespace LifeGroups
