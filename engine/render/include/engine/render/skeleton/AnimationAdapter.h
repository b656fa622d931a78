#pragma once
#include "engine/render/reflect/RenderObjectAdapter.h"

namespace Ogre
{
class Animation;

namespace Ext
{
// The reflected form of an OGRE animation, of a skeleton or a mesh, with the property
// set "Animation". The class name "Animation" is the engine's own animation's: this
// record is "OgreAnimation", so a name finds one class. Its adapter is filed under the
// animation's owner and goes with it.
class AnimationAdapter : public RenderObjectAdapter
{
    OGRE_DECLARE_CLASS(AnimationAdapter)

public:
    explicit AnimationAdapter(Animation* animation) : RenderObjectAdapter(animation) {}

    static AnimationAdapter* of(Animation* animation, const void* group = nullptr);
    static void createPropertySet();
    // The "Animation" set, which its record's name does not reach.
    PropertySet* getPropertySet() const override;

    Animation& get() const { return *static_cast<Animation*>(mTarget); }

    // Scales every key frame time by length / current length (OGRE's key frames have no
    // time setter: each track is rebuilt); a length of 0 keeps the key frames.
    static void setLength(Animation& animation, float length);
};
} // namespace Ext
} // namespace Ogre
