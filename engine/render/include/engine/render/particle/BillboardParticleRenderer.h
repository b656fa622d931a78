#pragma once
#include <OgreBillboardParticleRenderer.h>

namespace Ogre
{
namespace Ext
{
// OGRE's billboard particle renderer drawing with the engine's billboard set (render
// offset) in place of its own. Registered for OGRE's type "billboard".
class BillboardParticleRenderer : public Ogre::BillboardParticleRenderer
{
public:
    BillboardParticleRenderer();
};

class BillboardParticleRendererFactory : public ParticleSystemRendererFactory
{
public:
    const String& getType() const override;
    ParticleSystemRenderer* createInstance(const String& name) override;
    void destroyInstance(ParticleSystemRenderer* renderer) override;

    // Puts this factory in place of OGRE's for "billboard"; uninstall puts OGRE's back.
    void install();
    void uninstall();

private:
    ParticleSystemRendererFactory* mReplaced = nullptr;
};
} // namespace Ext
} // namespace Ogre
