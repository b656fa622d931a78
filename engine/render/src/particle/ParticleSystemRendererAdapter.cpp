#include "engine/render/particle/ParticleSystemRendererAdapter.h"

#include "engine/render/particle/BillboardParticleRendererAdapter.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreParticleSystemRenderer.h>

namespace Ogre
{
namespace Ext
{
ParticleSystemRendererAdapter* ParticleSystemRendererAdapter::of(ParticleSystemRenderer* renderer,
                                                                 const void* group)
{
    if (!renderer)
        return nullptr;
    const bool billboard = renderer->getType() == BillboardParticleRendererAdapter::RENDERER_TYPE;
    RenderObjectAdapter* known = AdapterTable::find(renderer);
    if (known && billboard != (BillboardParticleRendererAdapter::castFrom(known) != nullptr))
        AdapterTable::drop(renderer);
    return static_cast<ParticleSystemRendererAdapter*>(
        AdapterTable::obtain(renderer, group, [renderer, billboard]() -> RenderObjectAdapter* {
            if (billboard)
                return new BillboardParticleRendererAdapter(renderer);
            return new ParticleSystemRendererAdapter(renderer);
        }));
}

void ParticleSystemRendererAdapter::createPropertySet()
{
    RenderPropertySetBuilder<ParticleSystemRendererAdapter> b("ParticleSystemRenderer", "OgreObject");
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
