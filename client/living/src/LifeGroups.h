#pragma once
#include <cstdint>

class IEntity;
class IGameLiving;
class IGlobalProvider;
namespace Ogre
{
class CombineEffectGroupCallback;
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
// Takes the group state of the name (logging existsLine with the handle when it is there
// already) or creates it from the resource, logs playLine (when given) with the handle and
// name, starts every stage with the model as source and asks to hear the end. False when
// nothing will play (no manager, state or stage; emptyLine logged): the caller then ends
// the action at once.
bool playOnModel(IGlobalProvider& provider, const char* name, const char* resource, Ogre::IModelViewWrapper* model,
                 Ogre::CombineEffectGroupCallback* callback, std::int32_t handle, const char* existsLine,
                 const char* emptyLine, const char* playLine);
// Fires the event with a 4-byte copy of the entity's handle.
void fireHandleEvent(IEntity& entity, std::uint32_t eventId);
} // namespace LifeGroups
