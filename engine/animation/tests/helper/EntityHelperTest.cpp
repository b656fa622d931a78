#include "../AnimationTestSupport.h"

#include "engine/animation/helper/EntityHelper.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

#include <gtest/gtest.h>

using Ogre::ColorBlending;
using Ogre::ColourValue;
using Ogre::EntityHelper;

namespace
{
struct HelperFixture : ::testing::Test
{
    void SetUp() override
    {
        material = Ogre::MaterialManager::getSingleton().create(
            "HelperTest" + std::to_string(++counter), Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        // Without a render system the manager has no default technique to copy.
        if (material->getNumTechniques() == 0)
            material->createTechnique();
        if (material->getTechnique(0)->getNumPasses() == 0)
            material->getTechnique(0)->createPass();
        pass = material->getTechnique(0)->getPass(0);
        pass->setDiffuse(ColourValue(0.2f, 0.4f, 0.6f, 1.0f));
        pass->setAmbient(ColourValue(0.1f, 0.1f, 0.1f, 1.0f));
        helper.recordPass(pass);
    }
    void TearDown() override { Ogre::MaterialManager::getSingleton().remove(material); }

    static int counter;
    Ogre::MaterialPtr material;
    Ogre::Pass* pass = nullptr;
    EntityHelper helper;
};
int HelperFixture::counter = 0;

TEST(ColorBlending, EachTypeCombinesWithTheColourBelow)
{
    const ColourValue below(0.2f, 0.4f, 0.6f, 0.8f);
    struct Case
    {
        ColorBlending::BlendingType type;
        ColourValue layer;
        ColourValue expected;
    };
    const Case cases[] = {
        {ColorBlending::BT_Replace, ColourValue(1, 1, 1, 1), ColourValue(1, 1, 1, 1)},
        {ColorBlending::BT_Add, ColourValue(0.1f, 0.1f, 0.1f, 0.1f), ColourValue(0.3f, 0.5f, 0.7f, 0.9f)},
        {ColorBlending::BT_Sub, ColourValue(0.1f, 0.1f, 0.1f, 0.1f), ColourValue(0.1f, 0.3f, 0.5f, 0.7f)},
        {ColorBlending::BT_Mul, ColourValue(0.5f, 0.5f, 0.5f, 0.5f), ColourValue(0.1f, 0.2f, 0.3f, 0.4f)},
        {ColorBlending::BT_AlphaBlend, ColourValue(1, 1, 1, 0), below},
        {ColorBlending::BT_AlphaBlend, ColourValue(1, 0, 1, 1), ColourValue(1, 0, 1, 0.8f)},
    };
    for (const Case& c : cases)
    {
        ColorBlending layer;
        layer.type = c.type;
        layer.colour = c.layer;
        const ColourValue got = layer.apply(below);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-6f) << c.type << " component " << i;
    }
}

TEST_F(HelperFixture, LayersApplyInKeyOrder)
{
    helper.setColorBlending(ColourValue(0.5f, 0.5f, 0.5f, 1), EntityHelper::DIFFUSE, ColorBlending::BT_Replace, 1);
    helper.setColorBlending(ColourValue(1, 0, 0, 1), EntityHelper::DIFFUSE, ColorBlending::BT_Mul, 2);
    EXPECT_EQ(helper.channelColour(pass, EntityHelper::DIFFUSE), ColourValue(0.5f, 0, 0, 1));

    EntityHelper swapped;
    swapped.recordPass(pass);
    swapped.setColorBlending(ColourValue(0.5f, 0.5f, 0.5f, 1), EntityHelper::DIFFUSE, ColorBlending::BT_Replace, 2);
    swapped.setColorBlending(ColourValue(1, 0, 0, 1), EntityHelper::DIFFUSE, ColorBlending::BT_Mul, 1);
    EXPECT_EQ(swapped.channelColour(pass, EntityHelper::DIFFUSE), ColourValue(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(HelperFixture, RemovingALayerKeepsTheOthersAndTheLastRestores)
{
    helper.setColorBlending(ColourValue(0.1f, 0, 0, 0), EntityHelper::AMBIENT, ColorBlending::BT_Add, 1); // A
    helper.setColorBlending(ColourValue(0, 0.2f, 0, 0), EntityHelper::AMBIENT, ColorBlending::BT_Add, 2); // B
    Ogre::Technique* technique = material->getTechnique(0);
    helper.removeColorBlending(1, EntityHelper::AMBIENT);
    helper.applyToTechnique(technique, true);
    EXPECT_EQ(pass->getAmbient(), ColourValue(0.1f, 0.3f, 0.1f, 1.0f));
    helper.removeColorBlending(2, EntityHelper::AMBIENT);
    helper.applyToTechnique(technique, true);
    EXPECT_EQ(pass->getAmbient(), ColourValue(0.1f, 0.1f, 0.1f, 1.0f));
    EXPECT_EQ(pass->getDiffuse(), ColourValue(0.2f, 0.4f, 0.6f, 1.0f));
}

TEST_F(HelperFixture, FadeOutStepsToZeroAndStops)
{
    helper.fadeOut(0.1f);
    for (int i = 0; i < 10; ++i)
        helper.updateFade();
    EXPECT_NEAR(helper.getTransparency(), 0.0f, 1e-5f);
    helper.updateFade();
    helper.updateFade();
    EXPECT_NEAR(helper.getTransparency(), 0.0f, 1e-5f);
    helper.fadeOut(0.1f); // already invisible: nothing to do
    helper.fadeIn(0.25f);
    for (int i = 0; i < 6; ++i)
        helper.updateFade();
    EXPECT_FLOAT_EQ(helper.getTransparency(), 1.0f);
    helper.setTransparency(1.5f);
    EXPECT_FLOAT_EQ(helper.getTransparency(), 1.0f);
    helper.setTransparency(-1.0f);
    EXPECT_FLOAT_EQ(helper.getTransparency(), 0.0f);
}

TEST_F(HelperFixture, TransparencyAddsADepthPassAndTakesItBack)
{
    Ogre::Technique* technique = material->getTechnique(0);
    pass->setSceneBlending(Ogre::SBF_ONE, Ogre::SBF_ZERO);
    pass->setDepthWriteEnabled(true);
    helper.recordPass(pass);
    helper.setTransparency(0.5f);
    helper.applyToTechnique(technique, true);
    ASSERT_EQ(technique->getNumPasses(), 2u);
    EXPECT_EQ(technique->getPass(0)->getName(), "DW");
    EXPECT_FALSE(technique->getPass(0)->getColourWriteEnabled());
    EXPECT_EQ(technique->getPass(1), pass);
    EXPECT_FLOAT_EQ(pass->getDiffuse().a, 0.5f);
    EXPECT_EQ(pass->getSourceBlendFactor(), Ogre::SBF_SOURCE_ALPHA);
    EXPECT_FALSE(pass->getDepthWriteEnabled());
    helper.applyToTechnique(technique, true); // a second frame keeps one pre-pass
    EXPECT_EQ(technique->getNumPasses(), 2u);

    helper.setTransparency(1.0f);
    helper.applyToTechnique(technique, true);
    ASSERT_EQ(technique->getNumPasses(), 1u);
    EXPECT_EQ(technique->getPass(0), pass);
    EXPECT_TRUE(pass->getDepthWriteEnabled());
    EXPECT_EQ(pass->getSourceBlendFactor(), Ogre::SBF_ONE);
    EXPECT_EQ(pass->getDestBlendFactor(), Ogre::SBF_ZERO);
    EXPECT_FLOAT_EQ(pass->getDiffuse().a, 1.0f);
}

TEST(EntityHelper, CopiesAreNamedPerEntity)
{
    EXPECT_NE(EntityHelper::cloneName("hero", "0"), EntityHelper::cloneName("guard", "0"));
    EXPECT_EQ(EntityHelper::cloneName("hero", "0").rfind("_ehclone_", 0), 0u);
}
} // namespace
