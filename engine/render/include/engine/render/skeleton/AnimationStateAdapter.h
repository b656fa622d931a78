#pragma once
#include "engine/render/reflect/RenderObjectAdapter.h"

namespace Ogre
{
class AnimationState;

namespace Ext
{
// The reflected form of an OGRE animation state ("AnimationState"), filed under its set.
class AnimationStateAdapter : public RenderObjectAdapter
{
    OGRE_DECLARE_CLASS(AnimationStateAdapter)

public:
    explicit AnimationStateAdapter(AnimationState* state) : RenderObjectAdapter(state) {}

    static AnimationStateAdapter* of(AnimationState* state);
    static void createPropertySet();

    AnimationState& get() const { return *static_cast<AnimationState*>(mTarget); }
};
} // namespace Ext
} // namespace Ogre
