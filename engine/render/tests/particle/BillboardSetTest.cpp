#include "engine/render/particle/BillboardParticleRenderer.h"
#include "engine/render/particle/BillboardParticleRendererAdapter.h"
#include "engine/render/particle/BillboardSet.h"
#include "engine/render/particle/BillboardSetAdapter.h"
#include "engine/render/particle/BillboardSetFactory.h"
#include "engine/render/scene/MovableObjectAdapter.h"
#include "engine/render/scene/SceneManager.h"

#include "../ReflectionTestSupport.h"

#include <OgreCamera.h>
#include <OgreParticleSystem.h>
#include <OgreSceneNode.h>

using namespace Ogre;

namespace
{
class BillboardSetTest : public RenderTest::RenderFixture
{
protected:
    BillboardSetTest()
    {
        mSets.install();
        mRenderers.install();
        camera = manager.createCamera("cam");
        manager.getRootSceneNode()->createChildSceneNode()->attachObject(camera);
    }
    ~BillboardSetTest() override
    {
        manager.clearScene();
        mRenderers.uninstall();
        mSets.uninstall();
    }

    Ext::BillboardSetFactory mSets;
    Ext::BillboardParticleRendererFactory mRenderers;
    Ext::SceneManager manager{"particles"};
    Camera* camera = nullptr;
};

TEST_F(BillboardSetTest, ARenderOffsetMovesTheSetInTheDepthSort)
{
    Ogre::BillboardSet* billboards = manager.createBillboardSet("set");
    auto* engineSet = dynamic_cast<Ext::BillboardSet*>(billboards);
    ASSERT_NE(engineSet, nullptr);
    manager.getRootSceneNode()->createChildSceneNode(Vector3(0, 0, -10))->attachObject(billboards);
    manager.getRootSceneNode()->_update(true, false);
    EXPECT_FLOAT_EQ(billboards->getSquaredViewDepth(camera), 100.0f);

    Ext::BillboardSetAdapter* adapter = Ext::BillboardSetAdapter::of(billboards);
    ASSERT_EQ(Ext::MovableObjectAdapter::of(billboards), adapter);
    set(adapter, "RenderOffset", "100");
    EXPECT_FLOAT_EQ(engineSet->getRenderOffset(), 100.0f);
    EXPECT_FLOAT_EQ(billboards->getSquaredViewDepth(camera), 200.0f);
    set(adapter, "RenderOffset", "-40");
    EXPECT_FLOAT_EQ(billboards->getSquaredViewDepth(camera), 60.0f);
}

TEST_F(BillboardSetTest, PropertiesReachTheSet)
{
    Ogre::BillboardSet* billboards = manager.createBillboardSet("set");
    Ext::BillboardSetAdapter* adapter = Ext::BillboardSetAdapter::of(billboards);
    billboards->setBillboardType(BBT_ORIENTED_SELF);
    const std::string orientedSelf = get(adapter, "BillboardType");
    EXPECT_EQ(orientedSelf.rfind("ORIENTED_SELF,", 0), 0u);
    billboards->setBillboardType(BBT_POINT);
    set(adapter, "BillboardType", orientedSelf);
    EXPECT_EQ(billboards->getBillboardType(), BBT_ORIENTED_SELF);
    set(adapter, "OriginType", "BOTTOM_CENTER");
    EXPECT_EQ(billboards->getBillboardOrigin(), BBO_BOTTOM_CENTER);
    set(adapter, "CommonDirection", "0 0 1");
    EXPECT_EQ(billboards->getCommonDirection(), Vector3::UNIT_Z);
    set(adapter, "AccurateFacing", "true");
    EXPECT_TRUE(billboards->getUseAccurateFacing());
    // No render system, so no point sprites: point rendering stays off.
    set(adapter, "PointRendering", "true");
    EXPECT_FALSE(billboards->isPointRenderingEnabled());
    EXPECT_EQ(get(adapter, "PointRendering"), "false");
}

TEST_F(BillboardSetTest, ParticleRenderersDrawWithTheEnginesSetAndShowItAsAProperty)
{
    ParticleSystem* system = manager.createParticleSystem("sparks", 10);
    system->setRenderer("billboard");
    auto* renderer = dynamic_cast<Ext::BillboardParticleRenderer*>(system->getRenderer());
    ASSERT_NE(renderer, nullptr);
    auto* engineSet = dynamic_cast<Ext::BillboardSet*>(renderer->getBillboardSet());
    ASSERT_NE(engineSet, nullptr);
    EXPECT_TRUE(engineSet->getBillboardsInWorldSpace());

    Ext::ParticleSystemRendererAdapter* adapter = Ext::ParticleSystemRendererAdapter::of(renderer);
    ASSERT_NE(Ext::BillboardParticleRendererAdapter::castFrom(adapter), nullptr);
    // The reference names the set's class.
    EXPECT_NE(get(adapter, "BillboardSet").find("BillboardSet"), std::string::npos) << get(adapter, "BillboardSet");
}
} // namespace
