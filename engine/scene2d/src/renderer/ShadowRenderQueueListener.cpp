#include "ShadowRenderQueueListener.h"

#include "engine/scene2d/renderer/CanvasGeneralEffect.h"

#include <OgreGpuProgramParams.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

namespace Ogre
{
namespace
{
void applyShadowColour(GpuProgramParametersSharedPtr params, const ColourValue& colour)
{
    if (params && params->_findNamedConstantDefinition("ShadowColor"))
        params->setNamedConstant("ShadowColor", colour);
}
} // namespace

Technique* ShadowRenderQueueListener::chooseTechnique(Renderable*, Technique* intended)
{
    Technique* chosen = intended && intended->getSchemeName() == CanvasGeneralEffect::SHADOW_SCHEME ? intended : nullptr;
    if (!chosen && mShadowMaterial)
        chosen = mShadowMaterial->getBestTechnique();
    if (!chosen)
        return nullptr;
    for (unsigned short i = 0; i < chosen->getNumPasses(); ++i)
    {
        Pass* pass = chosen->getPass(i);
        if (pass->hasVertexProgram())
            applyShadowColour(pass->getVertexProgramParameters(), mColour);
        if (pass->hasFragmentProgram())
            applyShadowColour(pass->getFragmentProgramParameters(), mColour);
    }
    return chosen;
}
} // namespace Ogre
