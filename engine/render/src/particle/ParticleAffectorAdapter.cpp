#include "engine/render/particle/ParticleAffectorAdapter.h"

#include "engine/core/proptype/BoolProperty.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

namespace Ogre
{
namespace Ext
{
ParticleAffectorAdapter* ParticleAffectorAdapter::of(ParticleAffector* affector, const void* group)
{
    if (!affector)
        return nullptr;
    return static_cast<ParticleAffectorAdapter*>(
        AdapterTable::obtain(affector, group, [affector] { return new ParticleAffectorAdapter(affector); }));
}

void ParticleAffectorAdapter::createPropertySet()
{
    using A = ParticleAffectorAdapter;
    RenderPropertySetBuilder<A> b("ParticleAffector", "OgreObject");
    b.field<BoolProperty>(&A::mActivate, "Activate", "是否启用这个影响器");
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
