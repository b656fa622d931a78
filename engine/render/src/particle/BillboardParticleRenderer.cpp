#include "engine/render/particle/BillboardParticleRenderer.h"

#include "engine/render/particle/BillboardSet.h"

#include <OgreParticleSystemManager.h>

namespace Ogre
{
namespace Ext
{
BillboardParticleRenderer::BillboardParticleRenderer()
{
    Ogre::BillboardSet* own = mBillboardSet;
    mBillboardSet = OGRE_NEW Ext::BillboardSet("", 0, true);
    mBillboardSet->setBillboardsInWorldSpace(own->getBillboardsInWorldSpace());
    OGRE_DELETE own;
}

const String& BillboardParticleRendererFactory::getType() const
{
    static const String type = "billboard";
    return type;
}

ParticleSystemRenderer* BillboardParticleRendererFactory::createInstance(const String&)
{
    return OGRE_NEW Ext::BillboardParticleRenderer();
}

void BillboardParticleRendererFactory::destroyInstance(ParticleSystemRenderer* renderer)
{
    OGRE_DELETE renderer;
}

void BillboardParticleRendererFactory::install()
{
    ParticleSystemManager* particles = ParticleSystemManager::getSingletonPtr();
    if (!particles || mReplaced)
        return;
    auto factories = particles->getRendererFactoryIterator();
    while (factories.hasMoreElements())
    {
        ParticleSystemRendererFactory* factory = factories.getNext();
        if (factory->getType() == getType())
            mReplaced = factory;
    }
    particles->addRendererFactory(this);
}

void BillboardParticleRendererFactory::uninstall()
{
    ParticleSystemManager* particles = ParticleSystemManager::getSingletonPtr();
    if (particles && mReplaced)
        particles->addRendererFactory(mReplaced);
    mReplaced = nullptr;
}
} // namespace Ext
} // namespace Ogre
