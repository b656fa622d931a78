#include "engine/render/material/MaterialAdapter.h"
#include "engine/render/material/PassAdapter.h"
#include "engine/render/material/TechniqueAdapter.h"

#include "../ReflectionTestSupport.h"

#include <OgrePass.h>
#include <OgreTechnique.h>

using namespace Ogre;
using Ext::PassAdapter;

namespace
{
class PassReflection : public RenderTest::RenderFixture
{
protected:
    MaterialPtr material = makeMaterial("m");
    Pass* pass = material->getTechnique(0)->getPass(0);
    PassAdapter* adapter = PassAdapter::of(pass);
};

TEST_F(PassReflection, SixtyPropertiesUnderOgreObject)
{
    PropertySet* set = adapter->getPropertySet();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getClassName(), TOgreName("Pass"));
    EXPECT_EQ(set->getBaseClassName(), TOgreName("OgreObject"));
    EXPECT_EQ(set->size(), 60u);
    EXPECT_EQ(set->getProperty(0)->getName(), TOgreName("TextureUnitStates"));
    EXPECT_EQ(set->getProperty(18)->getName(), TOgreName("R Write"));
    EXPECT_EQ(set->getProperty(59)->getName(), TOgreName("ShadowReceiverFragmentProgramParameters"));
    EXPECT_EQ(set->getProperty(51)->getFlags(), 9u);
}

TEST_F(PassReflection, SecondDefinitionIsADuplicate)
{
    try
    {
        PassAdapter::createPropertySet();
        FAIL() << "no duplicate error";
    }
    catch (const Ogre::Exception& e)
    {
        EXPECT_NE(e.getDescription().find("重复的类型"), std::string::npos);
    }
    EXPECT_EQ(adapter->getPropertySet()->size(), 60u);
}

TEST_F(PassReflection, TrackingBitsSetAndClearTheirMaskOnly)
{
    pass->setVertexColourTracking(5);
    EXPECT_EQ(get(adapter, "TVC_AMBIENT"), "true");
    set(adapter, "TVC_DIFFUSE", "true");
    EXPECT_EQ(pass->getVertexColourTracking(), 7);
    set(adapter, "TVC_DIFFUSE", "false");
    EXPECT_EQ(pass->getVertexColourTracking(), 5);
}

TEST_F(PassReflection, FogModeReadsWholeTextAndParsesOnlyWholeText)
{
    pass->setFog(true, FOG_EXP2);
    EXPECT_EQ(get(adapter, "FogMode"),
              "EXP2，雾以几何的二次方增加，更加快速（fog = 1/e^（distance * density）^2），使用浓度 <density> 参数控制。");
    set(adapter, "FogMode", "EXP2");
    EXPECT_EQ(pass->getFogMode(), FOG_NONE);
    EXPECT_TRUE(pass->getFogOverride());
}

TEST_F(PassReflection, ValueOutsideTableReadsEmptyAndParsesToZero)
{
    pass->setCullingMode(CullingMode(0));
    EXPECT_EQ(get(adapter, "CullMode"), "");
    set(adapter, "DepthFunction", get(adapter, "CullMode"));
    EXPECT_EQ(pass->getDepthFunction(), CMPF_ALWAYS_FAIL);
}

TEST_F(PassReflection, ValueOutsideTheTableIsRefused)
{
    pass->setCullingMode(CULL_ANTICLOCKWISE);
    Property* cull = find(adapter, "CullMode");
    const std::int32_t stored = 13466368;
    cull->setValue(static_cast<char*>(adapter->getPropertyBase()) + cull->getOffset(), &stored);
    EXPECT_EQ(pass->getCullingMode(), CULL_ANTICLOCKWISE);
}

TEST_F(PassReflection, ColourWritePerChannel)
{
    set(adapter, "R Write", "false");
    EXPECT_TRUE(pass->getColourWriteEnabled());
    bool r, g, b, a;
    pass->getColourWriteEnabled(r, g, b, a);
    EXPECT_FALSE(r);
    EXPECT_TRUE(g && b && a);
    auto* technique = Ext::TechniqueAdapter::of(pass->getParent());
    EXPECT_FALSE(technique->hasColourWriteDisabled());
    for (const char* key : {"G Write", "B Write", "A Write"})
        set(adapter, key, "false");
    EXPECT_TRUE(technique->hasColourWriteDisabled());
}

TEST_F(PassReflection, ProgramParametersWithoutProgramAreNullAndNotSaved)
{
    Property* property = find(adapter, "VertexProgramParameters");
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(get(adapter, "VertexProgramParameters"), "");
    EXPECT_TRUE(property->getFlags() & Property::PF_TRANSIENT);
    EXPECT_EQ(get(adapter, "VertexProgram"), "");
}

TEST_F(PassReflection, HashChoiceAndIndexLiveInTheAdapter)
{
    adapter->setHashFunction(7);
    EXPECT_EQ(adapter->getHashFunction(), PassAdapter::MIN_TEXTURE_CHANGE);
    adapter->setHashFunction(PassAdapter::MIN_GPU_PROGRAM_CHANGE);
    EXPECT_EQ(adapter->getHashFunction(), PassAdapter::MIN_GPU_PROGRAM_CHANGE);
    adapter->recalculateHash();
    EXPECT_FALSE(adapter->isHashDirty());
    adapter->setIndex(pass->getIndex());
    EXPECT_FALSE(adapter->isHashDirty());
    adapter->setIndex(3);
    EXPECT_TRUE(adapter->isHashDirty());
    EXPECT_EQ(pass->getIndex(), 3);
}

TEST_F(PassReflection, BlendAndColoursReachThePass)
{
    set(adapter, "SourceBlendFactor", "SOURCE_ALPHA，纹理像素alpha值");
    set(adapter, "DestBlendFactor", "1 - SOURCE_ALPHA");
    EXPECT_EQ(pass->getSourceBlendFactor(), SBF_SOURCE_ALPHA);
    EXPECT_EQ(pass->getDestBlendFactor(), SBF_ONE_MINUS_SOURCE_ALPHA);
    set(adapter, "Diffuse", "0.5 0.25 1 1");
    EXPECT_EQ(pass->getDiffuse(), ColourValue(0.5f, 0.25f, 1, 1));
    set(adapter, "AlphaRejectVal", "128");
    EXPECT_EQ(pass->getAlphaRejectValue(), 128);
}
} // namespace

namespace
{
class MaterialReflection : public RenderTest::RenderFixture
{
protected:
    MaterialPtr material = makeMaterial("lod");
};

TEST_F(MaterialReflection, LodDistancesAndTechniqueSettingsReachOgre)
{
    Ext::MaterialAdapter* adapter = Ext::MaterialAdapter::of(material.get());
    EXPECT_EQ(adapter->getPropertySet()->getBaseClassName(), TOgreName("Resource"));
    set(adapter, "LodDistanceList", "10,20");
    const Material::LodValueList& values = material->getUserLodValues();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[2], 20.0f);
    EXPECT_EQ(get(Ext::MaterialAdapter::of(material.get()), "LodDistanceList"), "10,20");
    set(adapter, "ReceiveShadow", "false");
    EXPECT_FALSE(material->getReceiveShadows());
    Ext::TechniqueAdapter* technique = Ext::TechniqueAdapter::of(material->getTechnique(0));
    set(technique, "LodIndex", "3");
    EXPECT_EQ(material->getTechnique(0)->getLodIndex(), 3);
    set(technique, "Name", "High");
    EXPECT_EQ(material->getTechnique(0)->getName(), "High");
    EXPECT_EQ(get(technique, "IsSupported"), "false");
    EXPECT_EQ(find(technique, "IsSupported")->getFlags(), unsigned(Property::PF_OUTPUT));
}

TEST_F(MaterialReflection, PassesTakeTheirPositionAsIndex)
{
    Technique* technique = material->getTechnique(0);
    technique->createPass();
    technique->getPass(1)->_notifyIndex(5);
    Ext::TechniqueAdapter* adapter = Ext::TechniqueAdapter::of(technique);
    Property* passes = find(adapter, "Passes");
    passes->notifyChanged(adapter);
    EXPECT_EQ(technique->getPass(1)->getIndex(), 1);
    EXPECT_TRUE(Ext::PassAdapter::of(technique->getPass(1))->isHashDirty());
    EXPECT_FALSE(Ext::PassAdapter::of(technique->getPass(0))->isHashDirty());
}
} // namespace
