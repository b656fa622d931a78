#pragma once
#include "engine/core/name/TOgreName.h"

#include <functional>

namespace Ogre
{
class ICombineEffectGroupStateWrapper;

// The key of a state waiting to be destroyed at the end of its play: the state and the
// stage it waits for. Keys compare by the state alone, so a state waits once, for the
// stage of its first request.
struct CombineEffectGroupStateKeyWrapper
{
    ICombineEffectGroupStateWrapper* state = nullptr;
    TOgreName stageName;

    bool operator<(const CombineEffectGroupStateKeyWrapper& other) const
    {
        return std::less<ICombineEffectGroupStateWrapper*>()(state, other.state);
    }
};
} // namespace Ogre
