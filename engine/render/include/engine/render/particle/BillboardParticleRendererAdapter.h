#pragma once
#include "engine/render/particle/ParticleSystemRendererAdapter.h"

namespace Ogre
{
namespace Ext
{
// The reflected form of OGRE's billboard particle renderer ("BillboardParticleRenderer",
// under "ParticleSystemRenderer"). The renderer lives in OGRE's particle plug-in,
// which is loaded at run time: it is known by its type name "billboard".
class BillboardParticleRendererAdapter : public ParticleSystemRendererAdapter
{
    OGRE_DECLARE_CLASS(BillboardParticleRendererAdapter)

public:
    static const char* const RENDERER_TYPE; // "billboard"

    using ParticleSystemRendererAdapter::ParticleSystemRendererAdapter;
    static void createPropertySet();
};
} // namespace Ext
} // namespace Ogre
