#pragma once
#include "engine/render/scene/MovableObjectAdapter.h"

namespace Ogre
{
class ParticleSystem;

namespace Ext
{
// The reflected form of a particle system ("ParticleSystem", under "MovableObject").
class ParticleSystemAdapter : public MovableObjectAdapter
{
    OGRE_DECLARE_CLASS(ParticleSystemAdapter)

public:
    static const char* const BILLBOARD_RENDERER_CLASS; // "BillboardParticleRenderer"

    explicit ParticleSystemAdapter(ParticleSystem* target);

    static ParticleSystemAdapter* of(ParticleSystem* target);
    static void createPropertySet();

    ParticleSystem& getSystem() const;

    // Replaces the renderer by the renderer class's name: "BillboardParticleRenderer" is
    // OGRE's billboard renderer; the empty name, a name of no class or of a class that
    // is no particle renderer leave the system without one. False when none is held.
    bool setRendererClass(const TOgreName& className);

    // OGRE's defaults: bounds follow the particles for 10 seconds.
    bool mBoundsAutoUpdate = true;
    float mBoundsUpdateTime = 10.0f;
};
} // namespace Ext
} // namespace Ogre
