#include "ModelViewTestSupport.h"

#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreMovableObject.h>
#include <OgreSceneNode.h>

using namespace ModelViewTest;
using Ogre::ModelView;
using Ogre::TOgreName;
using Ogre::Vector3;

namespace
{
struct BoxObject : Ogre::MovableObject
{
    explicit BoxObject(const Ogre::String& name) : MovableObject(name), box(Vector3(-1, -1, -1), Vector3(1, 1, 1)) {}
    const Ogre::String& getMovableType() const override
    {
        static const Ogre::String type = "TestBox";
        return type;
    }
    const Ogre::AxisAlignedBox& getBoundingBox() const override { return box; }
    Ogre::Real getBoundingRadius() const override { return 2.0f; }
    void _updateRenderQueue(Ogre::RenderQueue*) override {}
    void visitRenderables(Ogre::Renderable::Visitor*, bool) override {}
    Ogre::AxisAlignedBox box;
};

std::string thrownText(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        return e.getDescription();
    }
    return "nothing thrown";
}

// Views in a row in front of a camera at the origin looking down -z.
struct SelectionFixture : ::testing::Test
{
    void SetUp() override
    {
        camera = owner.scene->createCamera("eye");
        camera->setNearClipDistance(1);
        owner.scene->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
        owner.setSelectionCamera(camera);
        owner.setMainManager(true);
    }
    ModelView* place(const char* name, const Vector3& position)
    {
        ModelView* view = owner.createModelView(TOgreName(name));
        view->setPosition(position);
        boxes.push_back(std::make_unique<BoxObject>(name));
        view->getDisplayNode()->attachObject(boxes.back().get());
        return view;
    }
    void select()
    {
        owner.getSceneManager()->getRootSceneNode()->_update(true, false);
        owner.update(0.0f);
    }
    std::string shown()
    {
        std::string names;
        for (auto& entry : owner.getModelViews())
            if (entry.second->isDisplayAllowed())
                names += entry.first.toString();
        return names;
    }
    std::vector<std::unique_ptr<BoxObject>> boxes;
    SceneOwner owner;
    Ogre::Camera* camera = nullptr;
};
} // namespace

TEST(ModelViewManager, NamesAreUniqueAndUnknownNamesThrow)
{
    SceneOwner owner;
    ModelView* x = owner.createModelView(TOgreName("x"));
    EXPECT_EQ(thrownText([&] { owner.createModelView(TOgreName("x")); }), "已经存在名称为 'x' 的模型实例");
    EXPECT_EQ(owner.getModelView(TOgreName("x")), x);
    EXPECT_EQ(thrownText([&] { owner.getModelView(TOgreName("y")); }), "不已经存在名称为 'y' 的模型实例");
    EXPECT_EQ(thrownText([&] { owner.destroyModelView(TOgreName("y")); }), "不已经存在名称为 'y' 的模型实例");
    owner.destroyModelView(x);
    EXPECT_FALSE(owner.hasModelView(TOgreName("x")));
    EXPECT_FALSE(owner.scene->hasSceneNode("ModelView_x"));
    EXPECT_NE(owner.createModelView(TOgreName("x")), nullptr);
}

TEST_F(SelectionFixture, TheBudgetKeepsTheMainRoleAndTheNearestToIt)
{
    ModelView* views[5];
    const char* names[] = {"sa", "sb", "sc", "sd", "se"};
    for (int i = 0; i < 5; ++i)
        views[i] = place(names[i], Vector3(0, 0, -5.0f * (i + 1)));
    ModelView* behind = place("sz", Vector3(0, 0, 30));
    behind->setDisplayAllowed(false);
    owner.setMainRoleView(views[4]);

    struct Case
    {
        std::uint32_t maxShown;
        const char* shown;
        int count;
    } cases[] = {{3, "sdse", 2}, {1, "se", 1}, {0, "se", 1}, {0xFFFFFFFFu, "sasbscsdse", 5}};
    for (const Case& c : cases)
    {
        owner.setMaxShown(c.maxShown);
        select();
        EXPECT_EQ(shown(), c.shown) << c.maxShown;
        EXPECT_EQ(owner.getShownCount(), c.count) << c.maxShown;
    }
    // Out of view: the flag stays as it was, either way.
    behind->setDisplayAllowed(true);
    select();
    EXPECT_TRUE(behind->isDisplayAllowed());
}

TEST_F(SelectionFixture, WithoutAMainRoleTheNearestToTheCameraWin)
{
    place("na", Vector3(0, 0, -30));
    place("nb", Vector3(0, 0, -5));
    place("nc", Vector3(0, 0, -10));
    owner.setMaxShown(3);
    select();
    EXPECT_EQ(shown(), "nbnc");
}

TEST_F(SelectionFixture, HideAllAndNoCameraSetEveryFlag)
{
    place("ha", Vector3(0, 0, -5));
    place("hb", Vector3(0, 0, 50));
    owner.setHideAll(true);
    select();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(owner.getShownCount(), 2);
    owner.setHideAll(false);
    owner.setSelectionCamera(nullptr);
    select();
    EXPECT_EQ(shown(), "hahb");
    owner.setEnabled(false);
    owner.setHideAll(true);
    select();
    EXPECT_EQ(shown(), "hahb");
}
