#pragma once
#include "engine/core/name/TOgreName.h"

namespace Ogre
{
class CombineEffectGroupCallback;
class ICombineEffectGroupStateWrapper;

// Creates and destroys the playing combined-effect groups of skills by name. Its issue
// builds it; until then the display layer hands out none.
class ICombineEffectGroupResourceManagerWrapper
{
public:
    virtual ~ICombineEffectGroupResourceManagerWrapper() = default;
    virtual ICombineEffectGroupStateWrapper* createGroupState(const TOgreName& stateName,
                                                              const TOgreName& groupName) = 0;
    virtual ICombineEffectGroupStateWrapper* getGroupState(const TOgreName& stateName) = 0;
    virtual void destoryGroupState(ICombineEffectGroupStateWrapper* state) = 0;
    virtual void destoryGroupState(const TOgreName& stateName) = 0;
    virtual void requestDestroyWhenPlayEnd(const TOgreName& stateName) = 0;
    virtual void destroyAllGroupState() = 0;
    // When the state has played to its end: tells the callback (may be null), then destroys
    // the state.
    virtual void requestDestroyWhenPlayEnd(ICombineEffectGroupStateWrapper* state,
                                           CombineEffectGroupCallback* callback, const TOgreName& key) = 0;
};
} // namespace Ogre
