#include "SolidRenderQueueListener.h"

#include <OgrePass.h>
#include <OgreTechnique.h>

namespace Ogre
{
Technique* SolidRenderQueueListener::chooseTechnique(Renderable*, Technique* intended)
{
    return intended;
}

bool SolidRenderQueueListener::renderableQueued(Renderable* renderable, uint8 groupId, ushort priority,
                                                Technique** technique, RenderQueue*)
{
    Technique* chosen = chooseTechnique(renderable, technique ? *technique : nullptr);
    if (!chosen)
        return false;
    const bool transparent = !isShadow() && (chosen->isTransparent() || chosen->isTransparentSortingForced());
    for (unsigned short i = 0; i < chosen->getNumPasses(); ++i)
    {
        SpriteRender entry;
        entry.pass = chosen->getPass(i);
        entry.renderable = renderable;
        entry.transparent = transparent;
        entry.shadow = isShadow();
        entry.key = mKey;
        entry.priority = SpriteRender::makePriority(groupId, priority);
        mList.push_back(entry);
    }
    return false;
}
} // namespace Ogre
