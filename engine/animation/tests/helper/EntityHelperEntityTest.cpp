#include "../EntityTestSupport.h"

#include "engine/animation/entity/AnimEntity.h"
#include "engine/animation/helper/EntityHelper.h"
#include "engine/animation/resource/AnimTreeResourceManager.h"
#include "engine/animation/skeleton/SkeletonInstance.h"
#include "engine/core/property/PropertySet.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgrePass.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubEntity.h>
#include <OgreTagPoint.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <gtest/gtest.h>

using Ogre::ColourValue;
using Ogre::EntityHelper;

namespace
{
bool loggedContaining(const std::string& text)
{
    for (const EngineTest::LoggedLine& line : AnimTest::capturedLog()->lines())
        if (line.text.find(text) != std::string::npos)
            return true;
    return false;
}

// Entities of the test meshes, destroyed (with their helpers) after each test.
struct EntityFixture : ::testing::Test
{
    Ogre::Entity* make(const std::string& name, const std::string& mesh)
    {
        Ogre::Entity* entity = EntityHelper::createEntity(name, mesh);
        made.push_back(entity);
        return entity;
    }
    void SetUp() override
    {
        AnimTest::makePartsMesh("hero.mesh", {"body_1", "arm_left_1"}, true);
        AnimTest::makePartsMesh("sword.mesh", {"blade"}, false);
    }
    void TearDown() override
    {
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            Ogre::Root::getSingleton().getMovableObjectFactory("Entity")->destroyInstance(*it);
    }
    std::vector<Ogre::Entity*> made;
};

TEST_F(EntityFixture, CreatingAnEntityOfAMissingMeshThrowsTheHelpersError)
{
    try
    {
        EntityHelper::createEntity("ghost", "nowhere.mesh");
        FAIL() << "no exception";
    }
    catch (const Ogre::InvalidParametersException& error)
    {
        EXPECT_NE(error.getDescription().find("EntityName:[ghost]"), std::string::npos);
    }
}

TEST_F(EntityFixture, TheHelperIsMadeOnceAndGoesWithItsEntity)
{
    Ogre::Entity* hero = EntityHelper::createEntity("hero_once", "hero.mesh");
    EntityHelper* helper = EntityHelper::getEntityHelper(hero);
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(EntityHelper::getEntityHelper(hero), helper);
    EXPECT_EQ(hero->getListener(), helper);
    Ogre::Root::getSingleton().getMovableObjectFactory("Entity")->destroyInstance(hero);
    EXPECT_EQ(EntityHelper::findEntityHelper(hero), nullptr);
}

TEST_F(EntityFixture, AttachingToBonesReportsEveryRefusal)
{
    Ogre::Entity* hero = make("hero_a", "hero.mesh");
    Ogre::Entity* sword = make("sword_a", "sword.mesh");
    Ogre::Entity* shield = make("shield_a", "sword.mesh");
    EntityHelper* helper = EntityHelper::getEntityHelper(hero);

    Ogre::TagPoint* tag = helper->attachObjectToBone(sword, "Arm1");
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(sword->getParentNode(), tag);

    // Already attached: logged and left where it is.
    EXPECT_EQ(helper->attachObjectToBone(sword, "Spine"), nullptr);
    EXPECT_TRUE(loggedContaining("MO[sword_a]sword.mesh到EntityHelper[hero_a]模型[hero.mesh]的骨点[Spine]上时出错，"
                                 "MO已绑定到其他地方。"));
    EXPECT_EQ(sword->getParentNode(), tag);

    EXPECT_EQ(helper->attachObjectToBone(shield, "Tail"), nullptr);
    EXPECT_TRUE(loggedContaining("的骨点[Tail]上时出错，EntityHelper没有这个骨点。"));
    EXPECT_EQ(EntityHelper::getEntityHelper(sword)->attachObjectToBone(shield, "Root"), nullptr);
    EXPECT_TRUE(loggedContaining("EntityHelper没有骨骼。"));
    EXPECT_FALSE(shield->isAttached());

    EXPECT_FALSE(helper->detachObjectFromBone(shield));
    EXPECT_TRUE(loggedContaining("正在解除MO[shield_a]到EntityHelper[hero_a]模型[hero.mesh]时出错，此MO没挂接上去。"));
    EXPECT_TRUE(helper->detachObjectFromBone(sword));
    EXPECT_FALSE(sword->isAttached());
}

TEST_F(EntityFixture, SubEntitiesFallBackToTheFirstNumberedPartOnlyWhenAsked)
{
    Ogre::Entity* hero = make("hero_f", "hero.mesh");
    EXPECT_EQ(EntityHelper::findSubEntity(hero, "arm_left_2", true), hero->getSubEntity(1));
    EXPECT_EQ(EntityHelper::findSubEntity(hero, "arm_left_2", false), nullptr);
    EXPECT_EQ(EntityHelper::findSubEntity(hero, "arm_right_2", true), nullptr);
    EXPECT_EQ(EntityHelper::findSubEntity(hero, "body_1", false), hero->getSubEntity(0));

    EntityHelper* helper = EntityHelper::getEntityHelper(hero);
    helper->setSubEntityVisible("arm_left_2", false); // exact names only on the entity itself
    EXPECT_TRUE(hero->getSubEntity(1)->isVisible());
    helper->setSubEntityVisible("arm_left_1", false);
    EXPECT_FALSE(hero->getSubEntity(1)->isVisible());
    EXPECT_FALSE(helper->getShowAllSubEntity());
    helper->setShowAllSubEntity(true);
    EXPECT_TRUE(hero->getSubEntity(1)->isVisible());
}

TEST_F(EntityFixture, EntitiesOfOneMeshGetCopiesOfTheirOwn)
{
    Ogre::Entity* first = make("guard_1", "hero.mesh");
    Ogre::Entity* second = make("guard_2", "hero.mesh");
    EntityHelper* one = EntityHelper::getEntityHelper(first);
    EntityHelper* two = EntityHelper::getEntityHelper(second);
    Ogre::MaterialPtr a = one->getCloneMaterial(first->getSubEntity(0));
    Ogre::MaterialPtr b = two->getCloneMaterial(second->getSubEntity(0));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getName().rfind("_ehclone_", 0), 0u);
    EXPECT_EQ(one->getCloneMaterial(first->getSubEntity(0)), a); // asked again: the same copy

    one->setColorBlending(ColourValue(1, 0, 0, 1), EntityHelper::DIFFUSE, Ogre::ColorBlending::BT_Replace, 1);
    one->update();
    EXPECT_EQ(a->getTechnique(0)->getPass(0)->getDiffuse(), ColourValue(1, 0, 0, 1));
    EXPECT_EQ(b->getTechnique(0)->getPass(0)->getDiffuse(), ColourValue::White);
}

TEST_F(EntityFixture, AColourChangeIsUndoneOnlyByItsOwnValue)
{
    Ogre::MaterialPtr source = Ogre::MaterialManager::getSingleton().create("TintSource", "General");
    source->getTechnique(0)->getPass(0)->createTextureUnitState();
    AnimTest::makePartsMesh("tinted.mesh", {"body"}, false, "TintSource");
    Ogre::Entity* hero = make("hero_c", "tinted.mesh");
    EntityHelper* helper = EntityHelper::getEntityHelper(hero);
    Ogre::MaterialPtr copy = helper->getCloneMaterial(hero->getSubEntity(0));
    Ogre::TextureUnitState* unit = copy->getTechnique(0)->getPass(0)->getTextureUnitState(0);
    const Ogre::LayerBlendModeEx original = unit->getColourBlendMode();

    Ogre::LayerBlendModeEx tint;
    tint.blendType = Ogre::LBT_COLOUR;
    tint.operation = Ogre::LBX_MODULATE;
    tint.source1 = Ogre::LBS_MANUAL;
    tint.source2 = Ogre::LBS_TEXTURE;
    tint.colourArg1 = ColourValue(0.5f, 0.2f, 0.2f);
    const int a = 0, b = 0;
    helper->applyChangeColor(&a, tint);
    EXPECT_EQ(unit->getColourBlendMode().source1, Ogre::LBS_MANUAL);
    helper->removeChangeColor(&b);
    EXPECT_EQ(unit->getColourBlendMode().source1, Ogre::LBS_MANUAL);
    EXPECT_EQ(unit->getColourBlendMode().colourArg1, ColourValue(0.5f, 0.2f, 0.2f));
    helper->removeChangeColor(&a);
    EXPECT_EQ(unit->getColourBlendMode(), original);
    EXPECT_EQ(helper->getChangeColorValue(), nullptr);
}

TEST_F(EntityFixture, TransparencyReachesTheDrawingSchemesAndTheAttachedEntities)
{
    Ogre::Entity* hero = make("hero_t", "hero.mesh");
    Ogre::Entity* sword = make("sword_t", "sword.mesh");
    EntityHelper* helper = EntityHelper::getEntityHelper(hero);
    ASSERT_NE(helper->attachObjectToBone(sword, "Arm1"), nullptr);
    Ogre::MaterialPtr copy = helper->getCloneMaterial(hero->getSubEntity(0));
    Ogre::Technique* other = copy->createTechnique();
    other->setSchemeName("ColourId");
    other->createPass();

    helper->setTransparency(0.5f);
    EXPECT_FALSE(helper->isEntityTransparent()); // until the next frame
    helper->update();
    EXPECT_TRUE(helper->isEntityTransparent());
    Ogre::Technique* drawn = copy->getTechnique(0);
    ASSERT_EQ(drawn->getNumPasses(), 2u);
    EXPECT_EQ(drawn->getPass(0)->getName(), "DW");
    EXPECT_FLOAT_EQ(drawn->getPass(1)->getDiffuse().a, 0.5f);
    EXPECT_EQ(other->getNumPasses(), 1u);
    EXPECT_FLOAT_EQ(other->getPass(0)->getDiffuse().a, 1.0f);
    EXPECT_FALSE(helper->isTransparencyDirty());

    EntityHelper* swordHelper = EntityHelper::findEntityHelper(sword);
    ASSERT_NE(swordHelper, nullptr);
    EXPECT_FLOAT_EQ(swordHelper->getTransparency(), 0.5f);

    helper->setTransparency(1.0f);
    helper->update();
    EXPECT_EQ(drawn->getNumPasses(), 1u);
    EXPECT_FLOAT_EQ(drawn->getPass(0)->getDiffuse().a, 1.0f);
}

TEST_F(EntityFixture, TreeBindingNeedsASkeletonAndATree)
{
    Ogre::Entity* sword = make("sword_tree", "sword.mesh");
    EntityHelper* helper = EntityHelper::getEntityHelper(sword);
    helper->setAnimTreeName(Ogre::TOgreName("HeroTree"));
    EXPECT_TRUE(AnimTest::logged("设置节点树时找不到骨头树，对应模型：sword.mesh 动画节点树：HeroTree"));
    EXPECT_EQ(helper->getAnimEntity(), nullptr);

    Ogre::Entity* hero = make("hero_tree", "hero.mesh");
    EntityHelper* heroHelper = EntityHelper::getEntityHelper(hero);
    heroHelper->setAnimTreeName(Ogre::TOgreName("NoSuchTree")); // logged by the loader
    EXPECT_EQ(heroHelper->getTreeInstance(), nullptr);
    EXPECT_FALSE(hero->getSkeleton()->getBone("Spine")->isManuallyControlled());

    if (!Ogre::AnimTreeResourceManager::getSingletonPtr()->getTree(Ogre::TOgreName("HeroTree")))
        AnimTest::registerRunTree("HeroTree");
    heroHelper->setAnimTreeName(Ogre::TOgreName("HeroTree"));
    ASSERT_NE(heroHelper->getAnimEntity(), nullptr);
    ASSERT_NE(heroHelper->getTreeInstance(), nullptr);
    EXPECT_EQ(heroHelper->getTreeInstance()->getTreeRoot(), heroHelper->getAnimEntity()->getRoot());
    EXPECT_TRUE(hero->getSkeleton()->getBone("Spine")->isManuallyControlled());
    heroHelper->setAnimTreeName(Ogre::TOgreName());
    EXPECT_EQ(heroHelper->getAnimEntity(), nullptr);
    EXPECT_FALSE(hero->getSkeleton()->getBone("Spine")->isManuallyControlled());

    // A tree shared beyond the helper lets go of the entity's record when the entity goes.
    heroHelper->setAnimTreeName(Ogre::TOgreName("HeroTree"));
    std::shared_ptr<Ogre::AnimEntity> kept = heroHelper->getAnimEntity();
    made.pop_back();
    Ogre::Root::getSingleton().getMovableObjectFactory("Entity")->destroyInstance(hero);
    EXPECT_EQ(EntityHelper::findEntityHelper(hero), nullptr);
    EXPECT_EQ(kept->getSkeletonInstance(), nullptr);
}

TEST_F(EntityFixture, PlayingAStateExclusivelyStopsTheOthers)
{
    Ogre::Entity* hero = make("hero_p", "hero.mesh");
    EntityHelper* helper = EntityHelper::getEntityHelper(hero);
    EXPECT_FALSE(helper->playAnimationExclusively("Fly"));
    hero->getAnimationState("Idle")->setEnabled(true);
    hero->getAnimationState("Run")->setTimePosition(1.0f);
    ASSERT_TRUE(helper->playAnimationExclusively("Run"));
    EXPECT_FALSE(hero->getAnimationState("Idle")->getEnabled());
    EXPECT_TRUE(hero->getAnimationState("Run")->getEnabled());
    EXPECT_FLOAT_EQ(hero->getAnimationState("Run")->getTimePosition(), 0.0f);
    EXPECT_TRUE(helper->isAnimationAutoUpdate());
    EXPECT_TRUE(helper->stopAnimation("Run"));
    EXPECT_FALSE(hero->getAnimationState("Run")->getEnabled());
    EXPECT_FALSE(helper->stopAnimation("Fly"));
    helper->setAnimationAutoUpdate(false);
    EXPECT_FALSE(helper->isAnimationAutoUpdate());
}

TEST_F(EntityFixture, TheReflectedTransparencyAndLayersMarkTheHelper)
{
    Ogre::Entity* hero = make("hero_r", "hero.mesh");
    EntityHelper* helper = EntityHelper::getEntityHelper(hero);
    Ogre::PropertySet* set = helper->getPropertySet();
    ASSERT_NE(set, nullptr);
    for (const char* key : {"AnimTreeName", "AnimEntity", "ShowAllSubEntity", "Transparency", "ColorBlendingDiffuse",
                            "ColorBlendingEmissive", "ColorBlendingAmbiente", "ColorBlendingSpecular"})
        EXPECT_NE(set->findProperty(Ogre::TOgreName(key)), nullptr) << key;
    Ogre::Property* transparency = set->findProperty(Ogre::TOgreName("Transparency"));
    transparency->fromString("0.25", static_cast<char*>(helper->getPropertyBase()) + transparency->getOffset());
    transparency->notifyChanged(helper);
    EXPECT_FLOAT_EQ(helper->getTransparency(), 0.25f);
    EXPECT_TRUE(helper->isTransparencyDirty());
}

TEST_F(EntityFixture, UsersHearTheEntityThroughItsHelper)
{
    struct User : Ogre::MovableObject::Listener
    {
        bool objectRendering(const Ogre::MovableObject*, const Ogre::Camera*) override
        {
            ++renders;
            return false;
        }
        void objectDestroyed(Ogre::MovableObject* object) override { destroyed = object; }
        int renders = 0;
        Ogre::MovableObject* destroyed = nullptr;
    } user;
    Ogre::Entity* hero = EntityHelper::createEntity("hero_u", "hero.mesh");
    EntityHelper* helper = EntityHelper::getEntityHelper(hero);
    helper->addListener(&user);
    EXPECT_FALSE(helper->objectRendering(hero, nullptr)); // a user may hide the entity
    EXPECT_EQ(user.renders, 1);
    Ogre::Root::getSingleton().getMovableObjectFactory("Entity")->destroyInstance(hero);
    EXPECT_EQ(user.destroyed, hero);
}

TEST(EntityHelperPassTexture, IndicesOutOfRangeAreRefused)
{
    AnimTest::ensureMeshSupport();
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create("PassTextureRange", "General");
    Ogre::Technique* technique = material->getTechnique(0);
    technique->getPass(0)->createTextureUnitState();
    struct Case
    {
        int pass;
        int unit;
    };
    for (const Case& c : {Case{1, 0}, Case{-2, 0}, Case{0, 1}, Case{-1, 3}})
        EXPECT_FALSE(EntityHelper::setPassTexture(technique, c.pass, c.unit, "skin.dds", true))
            << c.pass << "," << c.unit;
    // Nothing refused changed the pass.
    EXPECT_EQ(technique->getPass(0)->getAlphaRejectFunction(), Ogre::CMPF_ALWAYS_PASS);
    Ogre::MaterialManager::getSingleton().remove(material);
}
} // namespace
