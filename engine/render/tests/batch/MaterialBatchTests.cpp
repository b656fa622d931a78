#include "../RenderFixture.h"

#include "engine/render/batch/MaterialBatch.h"
#include "engine/render/batch/MergedAtlas.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <functional>

using namespace RenderTest;

namespace
{
class MaterialBatchTest : public RenderFixture
{
protected:
    void TearDown() override
    {
        for (const Ogre::MaterialPtr& m : mMade)
            Ogre::MaterialManager::getSingleton().remove(m);
    }

    // One pass with a texture on coordinate set `set` and a second unit.
    Ogre::MaterialPtr material(const std::string& name, unsigned set = 0, const char* texture = "a.dds")
    {
        Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().create(name, "General");
        Ogre::Pass* pass = m->getTechnique(0)->getPass(0);
        pass->createTextureUnitState(texture, set);
        pass->createTextureUnitState("detail.dds", 1);
        mMade.push_back(m);
        return m;
    }

    Ogre::MaterialBatch key(const Ogre::MaterialPtr& m, const char* texture = "a.dds", const void* owner = nullptr)
    {
        Ogre::MaterialBatch k;
        k.material = m;
        k.owner = owner;
        k.textureBatch = std::make_shared<Ogre::TextureBatch>();
        k.textureBatch->textureName = Ogre::TOgreName(texture);
        return k;
    }

    std::vector<Ogre::MaterialPtr> mMade;
};

Ogre::Pass& pass0(const Ogre::MaterialPtr& m)
{
    return *m->getTechnique(0)->getPass(0);
}
} // namespace

TEST_F(MaterialBatchTest, ContentDecidesAndNamesDoNot)
{
    using Change = std::function<void(Ogre::MaterialPtr&)>;
    struct Case
    {
        const char* what;
        Change change;
        bool expected;
    };
    const Case cases[] = {
        {"equal content, other name", [](Ogre::MaterialPtr&) {}, true},
        {"first unit's texture on set 0", [](Ogre::MaterialPtr& m) { pass0(m).getTextureUnitState(0)->setTextureName("b.dds"); }, true},
        {"second unit's texture", [](Ogre::MaterialPtr& m) { pass0(m).getTextureUnitState(1)->setTextureName("other.dds"); }, false},
        {"diffuse", [](Ogre::MaterialPtr& m) { pass0(m).setDiffuse(Ogre::ColourValue::Red); }, false},
        {"scene blend", [](Ogre::MaterialPtr& m) { pass0(m).setSceneBlending(Ogre::SBT_ADD); }, false},
        {"depth bias", [](Ogre::MaterialPtr& m) { pass0(m).setDepthBias(1.0f); }, false},
        {"alpha rejection", [](Ogre::MaterialPtr& m) { pass0(m).setAlphaRejectValue(128); }, false},
        {"one colour channel", [](Ogre::MaterialPtr& m) { pass0(m).setColourWriteEnabled(true, false, true, true); }, false},
        {"filtering", [](Ogre::MaterialPtr& m) { pass0(m).getTextureUnitState(0)->setTextureFiltering(Ogre::TFO_NONE); }, false},
        {"anisotropy", [](Ogre::MaterialPtr& m) { pass0(m).getTextureUnitState(0)->setTextureAnisotropy(8); }, false},
        {"scroll effect", [](Ogre::MaterialPtr& m) { pass0(m).getTextureUnitState(0)->setScrollAnimation(0.5f, 0.0f); }, false},
        {"fixed scroll", [](Ogre::MaterialPtr& m) { pass0(m).getTextureUnitState(0)->setTextureScroll(0.25f, 0.0f); }, false},
        {"address mode", [](Ogre::MaterialPtr& m) { pass0(m).getTextureUnitState(1)->setTextureAddressingMode(Ogre::TAM_CLAMP); }, false},
        {"colour op", [](Ogre::MaterialPtr& m) { pass0(m).getTextureUnitState(1)->setColourOperation(Ogre::LBO_ADD); }, false},
        {"extra pass", [](Ogre::MaterialPtr& m) { m->getTechnique(0)->createPass(); }, false},
        {"scheme", [](Ogre::MaterialPtr& m) { m->getTechnique(0)->setSchemeName("Other"); }, false},
        {"extra technique", [](Ogre::MaterialPtr& m) { m->createTechnique(); }, false},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        Ogre::MaterialPtr bucket = material("mb_bucket_" + std::to_string(n));
        Ogre::MaterialPtr other = material("mb_other_" + std::to_string(n++));
        c.change(other);
        EXPECT_EQ(key(bucket).isCompatible(key(other)), c.expected) << c.what;
    }
}

TEST_F(MaterialBatchTest, FirstUnitTextureIsComparedOffSetZero)
{
    Ogre::MaterialPtr bucket = material("mb_set1_bucket", 1, "a.dds");
    Ogre::MaterialPtr other = material("mb_set1_other", 1, "b.dds");
    EXPECT_FALSE(key(bucket).isCompatible(key(other)));
    pass0(other).getTextureUnitState(0)->setTextureName("a.dds");
    EXPECT_TRUE(key(bucket).isCompatible(key(other)));
}

TEST_F(MaterialBatchTest, KeyFieldsOutsideTheMaterial)
{
    const int ownerA = 0, ownerB = 0;
    Ogre::MaterialPtr m = material("mb_keys");
    const auto atlas = std::make_shared<Ogre::MergedAtlas>("atlas", 4, 4);

    EXPECT_FALSE(key(m, "a.dds", &ownerA).isCompatible(key(m, "a.dds", &ownerB))) << "owner";
    EXPECT_FALSE(key(m, "a.dds").isCompatible(key(m, "b.dds"))) << "texture names";

    Ogre::MaterialBatch lines = key(m);
    lines.operationType = 2;
    EXPECT_FALSE(key(m).isCompatible(lines)) << "operation type";

    Ogre::MaterialBatch inAtlasA = key(m, "a.dds"), inAtlasB = key(m, "b.dds"), alone = key(m, "a.dds");
    inAtlasA.textureBatch->mergedTexture = atlas;
    inAtlasB.textureBatch->mergedTexture = atlas;
    EXPECT_TRUE(inAtlasA.isCompatible(inAtlasB)) << "one atlas";
    EXPECT_FALSE(inAtlasA.isCompatible(alone)) << "atlas against none";
    EXPECT_FALSE(alone.isCompatible(inAtlasA)) << "none against atlas";

    Ogre::MaterialPtr bare1 = material("mb_bare1"), bare2 = material("mb_bare2");
    bare1->removeAllTechniques();
    bare2->removeAllTechniques();
    EXPECT_TRUE(key(bare1).isCompatible(key(bare2))) << "no techniques";
}

TEST(BoxArea, LargerFirstBoxComesFirst)
{
    using Boxes = std::vector<Ogre::AxisAlignedBox>;
    const Boxes none;
    const Boxes small{Ogre::AxisAlignedBox(0, 0, 0, 0.5f, 0.5f, 0)};
    const Boxes sameArea{Ogre::AxisAlignedBox(0, 0, 0, 0.25f, 1.0f, 0)};
    const Boxes big{Ogre::AxisAlignedBox(0, 0, 0, 1.0f, 1.0f, 0), Ogre::AxisAlignedBox()};
    struct Case
    {
        const Boxes& a;
        const Boxes& b;
        bool expected;
    };
    const Case cases[] = {
        {none, small, false}, {small, none, true},      {small, sameArea, false},
        {sameArea, small, false}, {big, small, true}, {small, big, false},
    };
    for (std::size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
        EXPECT_EQ(Ogre::isLargerBoxArea(cases[i].a, cases[i].b), cases[i].expected) << "case " << i;
}
