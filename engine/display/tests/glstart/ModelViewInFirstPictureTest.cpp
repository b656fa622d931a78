// A character as the engine makes it, a model view of the display layer's manager with its
// entity on the view's display node, standing in the first map picture: its row against
// sprite A's depth key decides whether A covers it.
#include "FirstPictureFixture.h"

#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/modelview/ModelView.h"
#include "engine/display/modelview/ModelViewManager.h"
#include "engine/display/wrapper/ModelViewManagerWrapper.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <gtest/gtest.h>

namespace
{
using namespace Ogre;

const ColourValue kRed(1, 0, 0);
const ColourValue kBlue(0, 0, 1);
const ColourValue kGreen(0, 1, 0);

class ModelViewInFirstPictureTest : public FirstPictureFixture
{
protected:
    void SetUp() override
    {
        FirstPictureFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(DisplayLayer::getSingletonPtr(), nullptr);
        m_views = DisplayLayer::getSingletonPtr()->getCharacters()->getModelViewManager();
        ASSERT_NE(m_views, nullptr);
    }

    void TearDown() override
    {
        if (m_view)
        {
            m_view->getDisplayNode()->detachObject(m_body);
            m_views->destroyModelView(m_view);
        }
        if (m_body)
            m_manager->destroyEntity(m_body);
        FirstPictureFixture::TearDown();
    }

    ModelViewManager* m_views = nullptr;
    ModelView* m_view = nullptr;
    Entity* m_body = nullptr;
};

TEST_F(ModelViewInFirstPictureTest, SetPositionAcrossSpriteAsKeyPutsTheViewBehindThenInFront)
{
    loadBlank(nullptr);
    const Vector2 p = m_centre;
    const std::int32_t keyA = image("A", kRed, Vector2(p.x - 40, p.y - 40));
    const std::int32_t keyB = image("B", kBlue, Vector2(p.x + 40, p.y + 10));
    ASSERT_LT(keyA, std::int32_t(p.y));
    ASSERT_GT(keyB, std::int32_t(p.y));

    // The sample character: the prefab cube, 0.6 by 3 by 0.6 units.
    m_view = m_views->createModelView(TOgreName("hero"));
    ASSERT_NE(m_view->getDisplayNode(), nullptr);
    m_body = m_manager->createEntity(SceneManager::PT_CUBE);
    m_body->setMaterialName("SampleCharacter");
    m_view->getDisplayNode()->attachObject(m_body);
    m_view->setScale(Vector3(0.006f, 0.03f, 0.006f));

    // Its row above A's key: A is nearer and drawn over it; B is farther.
    m_view->setPosition(standing(p));
    Image behind = capture();
    EXPECT_TRUE(near(at(behind, Vector2(p.x - 12, p.y + 30)), kRed)) << "A over the character";
    EXPECT_TRUE(near(at(behind, Vector2(p.x + 14, p.y + 30)), kGreen)) << "the character over B";
    EXPECT_TRUE(near(at(behind, Vector2(p.x, p.y + 100)), kGreen)) << "the character above both images";
    EXPECT_TRUE(near(at(behind, Vector2(p.x - 60, p.y + 30)), kRed));

    // Below A's row it is nearer than A.
    m_view->setPosition(standing(Vector2(p.x, p.y - 50)));
    Image inFront = capture();
    // The selection sees the view once its nodes have been through a frame.
    EXPECT_EQ(m_views->getShownCount(), 1);
    EXPECT_TRUE(near(at(inFront, Vector2(p.x - 12, p.y + 30)), kGreen)) << "the character over A";
    EXPECT_TRUE(near(at(inFront, Vector2(p.x - 60, p.y + 30)), kRed)) << "A beside it unchanged";

    // And back above it.
    m_view->setPosition(standing(p));
    EXPECT_TRUE(near(at(capture(), Vector2(p.x - 12, p.y + 30)), kRed));
}
} // namespace
