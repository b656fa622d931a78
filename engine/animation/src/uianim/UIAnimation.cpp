#include "engine/animation/uianim/UIAnimation.h"

#include "engine/core/stream/Stream.h"

namespace Ogre
{
OGRE_IMPLEMENT_CLASS(UIAnimation, "UIAnimation", &Ext::Animation::msClassInfo);

bool UIAnimation::save(Stream& stream)
{
    if (!Ext::Animation::save(stream))
        return false;
    stream.getSerialiser().writeData(&mDelay, sizeof(mDelay), 1);
    return true;
}

bool UIAnimation::load(Stream& stream, Linker* linker)
{
    if (!Ext::Animation::load(stream, linker))
        return false;
    stream.getSerialiser().readData(&mDelay, sizeof(mDelay), 1);
    return true;
}
} // namespace Ogre
