#pragma once
#include "engine/render/reflect/RenderObjectAdapter.h"

namespace Ogre
{
class ParticleAffector;

namespace Ext
{
// The reflected form of an OGRE particle affector ("ParticleAffector"). OGRE's
// affectors have no switch of their own: the adapter keeps "Activate" for the particle
// system that consults it.
class ParticleAffectorAdapter : public RenderObjectAdapter
{
    OGRE_DECLARE_CLASS(ParticleAffectorAdapter)

public:
    explicit ParticleAffectorAdapter(ParticleAffector* affector) : RenderObjectAdapter(affector) {}

    static ParticleAffectorAdapter* of(ParticleAffector* affector, const void* group = nullptr);
    static void createPropertySet();

    ParticleAffector& get() const { return *static_cast<ParticleAffector*>(mTarget); }

    bool mActivate = true;
};
} // namespace Ext
} // namespace Ogre
