#pragma once
#include "engine/display/rtt/RTTListener.h"

#include <OgreColourValue.h>
#include <OgreCommon.h>

namespace Ogre
{
class EntityRTT;

// Around each drawing of an entity target: shows its nodes, draws without fog under a
// fixed ambient light, and puts the shared scene's fog and light back afterwards.
class EntityRTTListener : public RTTListener
{
public:
    explicit EntityRTTListener(EntityRTT* owner);

    void preRenderTargetUpdate(const RenderTargetEvent& event) override;
    void postRenderTargetUpdate(const RenderTargetEvent& event) override;

protected:
    EntityRTT* mEntityOwner;

private:
    FogMode mFogMode = FOG_NONE;
    Real mFogStart = 1.0f;
    Real mFogEnd = 1.0f;
    Real mFogDensity = 1.0f;
    ColourValue mFogColour{1, 1, 1, 1};
    ColourValue mAmbient{1, 1, 1, 1};
};
} // namespace Ogre
