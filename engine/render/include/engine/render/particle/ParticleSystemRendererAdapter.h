#pragma once
#include "engine/render/reflect/RenderObjectAdapter.h"

namespace Ogre
{
class ParticleSystemRenderer;

namespace Ext
{
// The reflected form of an OGRE particle-system renderer ("ParticleSystemRenderer"); a
// renderer of type "billboard" gets a BillboardParticleRendererAdapter.
class ParticleSystemRendererAdapter : public RenderObjectAdapter
{
    OGRE_DECLARE_CLASS(ParticleSystemRendererAdapter)

public:
    explicit ParticleSystemRendererAdapter(ParticleSystemRenderer* renderer) : RenderObjectAdapter(renderer) {}

    static ParticleSystemRendererAdapter* of(ParticleSystemRenderer* renderer, const void* group = nullptr);
    static void createPropertySet();

    ParticleSystemRenderer& get() const { return *static_cast<ParticleSystemRenderer*>(mTarget); }
};
} // namespace Ext
} // namespace Ogre
