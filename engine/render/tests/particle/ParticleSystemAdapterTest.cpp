#include "engine/render/particle/BillboardParticleRenderer.h"
#include "engine/render/particle/ParticleSystemAdapter.h"
#include "engine/render/particle/ParticleSystemRendererAdapter.h"
#include "engine/render/scene/MovableObjectAdapter.h"
#include "engine/render/scene/SceneManager.h"

#include "../ReflectionTestSupport.h"

#include <OgreBillboardParticleRenderer.h>
#include <OgreParticleSystem.h>

using namespace Ogre;

namespace
{
class ParticleSystemAdapterTest : public RenderTest::RenderFixture
{
protected:
    ParticleSystemAdapterTest()
    {
        mRenderers.install();
        system = manager.createParticleSystem("sparks", 10);
        adapter = Ext::ParticleSystemAdapter::of(system);
    }
    ~ParticleSystemAdapterTest() override
    {
        manager.clearScene();
        mRenderers.uninstall();
    }

    Ext::BillboardParticleRendererFactory mRenderers;
    Ext::SceneManager manager{"particles"};
    ParticleSystem* system = nullptr;
    Ext::ParticleSystemAdapter* adapter = nullptr;
};

TEST_F(ParticleSystemAdapterTest, PropertiesReachTheSystem)
{
    ASSERT_EQ(Ext::MovableObjectAdapter::of(system), adapter);
    struct Case
    {
        const char* key;
        const char* text;
        std::function<std::string()> read;
    };
    const Case cases[] = {
        {"SpeedFactor", "2.5", [&] { return std::to_string(system->getSpeedFactor()).substr(0, 3); }},
        {"Sort", "true", [&] { return std::string(system->getSortingEnabled() ? "true" : "false"); }},
        {"LocalSpace", "true", [&] { return std::string(system->getKeepParticlesInLocalSpace() ? "true" : "false"); }},
        {"NonVisibleTimeout", "4", [&] { return std::to_string(int(system->getNonVisibleUpdateTimeout())); }},
        {"CullIndividual", "true", [&] { return std::string(system->getCullIndividually() ? "true" : "false"); }},
        {"PoolSize", "77", [&] { return std::to_string(system->getParticleQuota()); }},
        {"EmitterPoolSize", "5", [&] { return std::to_string(system->getEmittedEmitterQuota()); }},
        {"IterationInterval", "0", [&] { return std::to_string(int(system->getIterationInterval())); }},
    };
    for (const Case& c : cases)
    {
        set(adapter, c.key, c.text);
        EXPECT_EQ(c.read(), c.text) << c.key;
        EXPECT_EQ(get(adapter, c.key).substr(0, std::string(c.text).size()), c.text) << c.key;
    }
    set(adapter, "BoundAutoUpdate", "false");
    set(adapter, "mBoundsUpdateTime", "3");
    EXPECT_EQ(get(adapter, "BoundAutoUpdate"), "false");
    EXPECT_EQ(get(adapter, "mBoundsUpdateTime"), "3");
}

TEST_F(ParticleSystemAdapterTest, DefaultDimensionsReachTheRendererWhenThereIsOne)
{
    EXPECT_FALSE(adapter->setRendererClass(TOgreName()));
    ASSERT_EQ(system->getRenderer(), nullptr);
    set(adapter, "DefaultWidth", "7");
    EXPECT_FLOAT_EQ(system->getDefaultWidth(), 7.0f);

    ASSERT_TRUE(adapter->setRendererClass(TOgreName(Ext::ParticleSystemAdapter::BILLBOARD_RENDERER_CLASS)));
    auto* renderer = dynamic_cast<Ogre::BillboardParticleRenderer*>(system->getRenderer());
    ASSERT_NE(renderer, nullptr);
    set(adapter, "DefaultWidth", "9");
    set(adapter, "DefaultHeight", "4");
    EXPECT_FLOAT_EQ(renderer->getBillboardSet()->getDefaultWidth(), 9.0f);
    EXPECT_FLOAT_EQ(renderer->getBillboardSet()->getDefaultHeight(), 4.0f);
}

TEST_F(ParticleSystemAdapterTest, RenderersAreChosenByClassName)
{
    ASSERT_TRUE(adapter->setRendererClass(TOgreName("BillboardParticleRenderer")));
    ParticleSystemRenderer* first = system->getRenderer();
    ASSERT_NE(dynamic_cast<Ext::BillboardParticleRenderer*>(first), nullptr);
    OgreObject* firstAdapter = Ext::ParticleSystemRendererAdapter::of(first);
    ASSERT_NE(firstAdapter, nullptr);
    // A second time makes a new renderer; the old one's reflection goes with it.
    ASSERT_TRUE(adapter->setRendererClass(TOgreName("BillboardParticleRenderer")));
    EXPECT_NE(system->getRenderer(), nullptr);
    EXPECT_EQ(Ext::AdapterTable::find(first), nullptr);
    EXPECT_NE(get(adapter, "Renderer").find("BillboardParticleRenderer"), std::string::npos);

    for (const char* name : {"NoSuchClass", "ParticleAffector"})
    {
        EXPECT_FALSE(adapter->setRendererClass(TOgreName(name))) << name;
        EXPECT_EQ(system->getRenderer(), nullptr) << name;
    }
}
} // namespace
