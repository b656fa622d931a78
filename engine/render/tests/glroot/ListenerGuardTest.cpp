#include "GLRootFixture.h"

#include "engine/render/target/RenderTargetListener.h"
#include "engine/render/target/RenderTargetListenerMultiplexer.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace
{
using Ogre::Ext::RenderTargetListenerMultiplexer;
using RenderTest::GLRoot;

struct Recording : Ogre::Ext::RenderTargetListener
{
    void preRenderTargetUpdate(const Ogre::RenderTargetEvent&) override { ++pre; }
    void postRenderTargetUpdate(const Ogre::RenderTargetEvent& evt) override
    {
        ++post;
        if (!addFromInside)
            return;
        try
        {
            RenderTargetListenerMultiplexer::addListener(evt.source, addFromInside);
        }
        catch (const Ogre::RuntimeAssertionException& e)
        {
            refusedDescription = e.getDescription();
            refusedSource = e.getSource();
        }
    }
    void viewportRemoved(const Ogre::RenderTargetViewportEvent&) override { ++viewportsRemoved; }
    void renderTargetDestroyed(const Ogre::RenderTargetEvent& evt) override
    {
        ++destroyed;
        destroyedName = evt.source->getName();
    }
    int pre = 0, post = 0, viewportsRemoved = 0, destroyed = 0;
    Ogre::Ext::RenderTargetListener* addFromInside = nullptr;
    std::string refusedDescription, refusedSource, destroyedName;
};

class ListenerGuardTest : public RenderTest::GLWindowTest
{
protected:
    void SetUp() override
    {
        GLWindowTest::SetUp();
        Ogre::SceneManager* scene = m_gl.root->createSceneManager();
        m_camera = scene->createCamera("camera");
        scene->getRootSceneNode()->attachObject(m_camera);
        m_gl.renderWindow->addViewport(m_camera);
    }
    Ogre::Camera* m_camera = nullptr;
};

TEST_F(ListenerGuardTest, AddingFromInsideANotificationIsRefusedAndWorksAfterwards)
{
    Recording outer, late;
    outer.addFromInside = &late;
    Ogre::RenderWindow* window = m_gl.renderWindow;
    RenderTargetListenerMultiplexer::addListener(window, &outer);

    ASSERT_TRUE(m_gl.root->renderOneFrame());
    EXPECT_EQ(outer.pre, 1);
    EXPECT_EQ(outer.post, 1);
    EXPECT_EQ(outer.refusedDescription, "mIteringListener");
    EXPECT_EQ(outer.refusedSource, "RenderTarget::addListener");
    RenderTargetListenerMultiplexer& multiplexer = RenderTargetListenerMultiplexer::of(window);
    EXPECT_FALSE(multiplexer.isIterating());
    ASSERT_EQ(multiplexer.getListeners().size(), 1u);

    // Outside the walk the same call succeeds and the new listener hears the next frame.
    outer.addFromInside = nullptr;
    RenderTargetListenerMultiplexer::addListener(window, &late);
    ASSERT_TRUE(m_gl.root->renderOneFrame());
    EXPECT_EQ(late.post, 1);

    Recording stranger;
    RenderTargetListenerMultiplexer::removeListener(window, &stranger);
    EXPECT_EQ(multiplexer.getListeners().size(), 2u);
    RenderTargetListenerMultiplexer::removeAllListeners(window);
    EXPECT_TRUE(multiplexer.getListeners().empty());
}

TEST_F(ListenerGuardTest, DestroyingThroughTheEngineSendsTheDestroyedNotificationOnce)
{
    Ogre::NameValuePairList params;
    Ogre::RenderWindow* second = m_gl.root->createRenderWindow("Second", 64, 64, false, &params);
    ASSERT_NE(second, nullptr);
    second->addViewport(m_camera);
    Recording listener;
    RenderTargetListenerMultiplexer::addListener(second, &listener);

    RenderTargetListenerMultiplexer::destroyRenderTarget(second);
    EXPECT_EQ(listener.destroyed, 1);
    EXPECT_EQ(listener.destroyedName, "Second");
    EXPECT_EQ(listener.viewportsRemoved, 1);
    EXPECT_EQ(RenderTargetListenerMultiplexer::find(second), nullptr);
    EXPECT_EQ(m_gl.root->getRenderSystem()->getRenderTarget("Second"), nullptr);
}
} // namespace
