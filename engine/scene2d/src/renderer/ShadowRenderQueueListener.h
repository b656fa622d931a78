#pragma once
#include "SolidRenderQueueListener.h"

#include <OgreMaterial.h>

namespace Ogre
{
// The ground-shadow entries: the renderable's own shadow technique when its material has
// one in the shadow scheme, else the plane-shadow material's.
class ShadowRenderQueueListener : public SolidRenderQueueListener
{
public:
    ShadowRenderQueueListener(SpriteRenderQueue::DrawList& list, const MaterialPtr& shadowMaterial)
        : SolidRenderQueueListener(list), mShadowMaterial(shadowMaterial)
    {
    }
    // The shade the passes darken the ground with.
    void setShadowColour(const ColourValue& colour) { mColour = colour; }

protected:
    Technique* chooseTechnique(Renderable* renderable, Technique* intended) override;
    bool isShadow() const override { return true; }

private:
    MaterialPtr mShadowMaterial;
    ColourValue mColour = ColourValue(0.65f, 0.65f, 0.65f, 1.0f);
};
} // namespace Ogre
