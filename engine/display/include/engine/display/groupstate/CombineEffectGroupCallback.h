#pragma once

namespace Ogre
{
class ICombineEffectGroupStateWrapper;

// Hears that a combined-effect group state asked to go at the end of its play is about
// to be destroyed; implemented by the client's skills, life states and effects.
class CombineEffectGroupCallback
{
public:
    virtual ~CombineEffectGroupCallback() = default;
    virtual void onCombineEffectGroupWillDestroy(ICombineEffectGroupStateWrapper* state) = 0;
};
} // namespace Ogre
