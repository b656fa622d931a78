#include "engine/render/particle/BillboardParticleRendererAdapter.h"

#include "engine/render/reflect/RenderPropertySetBuilder.h"

namespace Ogre
{
namespace Ext
{
const char* const BillboardParticleRendererAdapter::RENDERER_TYPE = "billboard";

void BillboardParticleRendererAdapter::createPropertySet()
{
    using A = BillboardParticleRendererAdapter;
    RenderPropertySetBuilder<A> b("BillboardParticleRenderer", "ParticleSystemRenderer");
    // The billboard set's reflection comes with the particle systems; until then none.
    b.reference("BillboardSet", "BillboardSet", [](A&) -> OgreObject* { return nullptr; }, Property::PF_TRANSIENT);
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
