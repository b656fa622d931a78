#include "engine/render/particle/BillboardParticleRendererAdapter.h"

#include "engine/render/particle/BillboardSetAdapter.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreBillboardParticleRenderer.h>

namespace Ogre
{
namespace Ext
{
const char* const BillboardParticleRendererAdapter::RENDERER_TYPE = "billboard";

void BillboardParticleRendererAdapter::createPropertySet()
{
    using A = BillboardParticleRendererAdapter;
    RenderPropertySetBuilder<A> b("BillboardParticleRenderer", "ParticleSystemRenderer");
    b.reference("BillboardSet", "BillboardSet",
                [](A& a) -> OgreObject* {
                    auto* renderer = dynamic_cast<Ogre::BillboardParticleRenderer*>(&a.get());
                    return renderer ? BillboardSetAdapter::of(renderer->getBillboardSet()) : nullptr;
                },
                Property::PF_TRANSIENT);
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
