#include "engine/render/effect/RotateEffect.h"
#include "engine/render/effect/TransformEffect.h"
#include "engine/render/effect/UScrollEffect.h"
#include "engine/render/effect/UVScrollEffect.h"
#include "engine/render/effect/VScrollEffect.h"
#include "engine/render/material/PassAdapter.h"
#include "engine/render/material/TextureUnitStateAdapter.h"

#include "engine/core/propcontainer/BaseArrayProperty.h"
#include "engine/core/property/PropertyEnumTable.h"

#include "../ReflectionTestSupport.h"

#include <OgrePass.h>
#include <OgreTextureUnitState.h>

using namespace Ogre;
using Ext::TextureUnitStateAdapter;

namespace
{
class TextureUnitReflection : public RenderTest::RenderFixture
{
protected:
    MaterialPtr material = makeMaterial("tus");
    Pass* pass = material->getTechnique(0)->getPass(0);
    TextureUnitState* unit = pass->createTextureUnitState();
    TextureUnitStateAdapter* adapter = TextureUnitStateAdapter::of(unit);

    std::vector<const ClassInfo*> effectClasses() const
    {
        std::vector<const ClassInfo*> classes;
        for (OgreObject* effect : adapter->getEffects())
            classes.push_back(effect->getClassInfo());
        return classes;
    }
};

TEST_F(TextureUnitReflection, FortyPropertiesInTableOrder)
{
    PropertySet* set = adapter->getPropertySet();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->size(), 40u);
    EXPECT_EQ(set->getProperty(0)->getName(), TOgreName("Frames"));
    EXPECT_EQ(set->getProperty(1)->getName(), TOgreName("Effects"));
    EXPECT_EQ(set->getProperty(15)->getName(), TOgreName("ColourOP_Source1"));
    EXPECT_EQ(set->getProperty(28)->getName(), TOgreName("UMod"));
    EXPECT_EQ(set->getProperty(39)->getName(), TOgreName("ContentType"));
}

TEST_F(TextureUnitReflection, EachAddressTableParsesOnlyItsOwnTexts)
{
    const std::string uMirror = get(adapter, "AddressModeU");
    set(adapter, "AddressModeU", "MIRROR，超过1.0的值被固定为1.0。超过1.0的其它地方的纹理，沿用最后像素的纹理。用于当叠加过滤时，需要从0.0到1.0精确覆盖且没有模糊边界的纹理。");
    EXPECT_EQ(unit->getTextureAddressingMode().u, TAM_MIRROR);
    set(adapter, "AddressModeW", get(adapter, "AddressModeU"));
    EXPECT_EQ(unit->getTextureAddressingMode().w, TAM_WRAP);
    set(adapter, "AddressModeW", "MIRROR，每到边界处纹理翻转，意思就是每个1.0 u或者v处纹理被镜像翻转。");
    EXPECT_EQ(unit->getTextureAddressingMode().w, TAM_MIRROR);
    EXPECT_EQ(unit->getTextureAddressingMode().v, TAM_WRAP);
    (void)uMirror;
}

TEST_F(TextureUnitReflection, DesiredFormatUsesTheStoredNumbers)
{
    const PropertyEnumTable* table = find(adapter, "DesiredFormat")->getEnumTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->size(), 38u);
    EXPECT_EQ(*table->findName(4), "PF_A4L4");
    EXPECT_EQ(*table->findName(5), PixelUtil::getFormatName(PF_BYTE_LA));
    unit->setTextureName("t.dds");
    set(adapter, "DesiredFormat", PixelUtil::getFormatName(PF_BYTE_LA));
    EXPECT_EQ(unit->getDesiredFormat(), PF_BYTE_LA);
}

TEST_F(TextureUnitReflection, DesiredFormatOutsideTableIsEmpty)
{
    EXPECT_EQ(get(adapter, "DesiredFormat"), "PF_UNKNOWN");
    set(adapter, "DesiredFormat", "PF_L8");
    unit->setTextureName("t.dds");
    unit->setDesiredFormat(PixelFormat(40));
    EXPECT_EQ(get(adapter, "DesiredFormat"), "");
    set(adapter, "DesiredFormat", "PF_L8");
    EXPECT_EQ(get(adapter, "DesiredFormat"), PixelUtil::getFormatName(PF_L8));
}

struct ScrollCase
{
    float u, v;
    std::vector<const ClassInfo*> classes;
    float speed;
};

TEST_F(TextureUnitReflection, ScrollAnimationPicksItsEffects)
{
    const ScrollCase cases[] = {
        {0.5f, 0.5f, {UVScrollEffect::getStaticClassInfo()}, 0.5f},
        {0.5f, 0.0f, {UScrollEffect::getStaticClassInfo()}, 0.5f},
        {0.0f, 0.0f, {UVScrollEffect::getStaticClassInfo()}, 0.0f},
        {0.5f, 0.25f, {UScrollEffect::getStaticClassInfo(), VScrollEffect::getStaticClassInfo()}, 0.5f},
    };
    for (const ScrollCase& c : cases)
    {
        adapter->setScrollAnimation(c.u, c.v);
        EXPECT_EQ(effectClasses(), c.classes) << c.u << " " << c.v;
        EXPECT_EQ(static_cast<UVEffect*>(adapter->getEffects().front())->mSpeed, c.speed);
    }
}

TEST_F(TextureUnitReflection, SingleEffectsReplaceTransformsAccumulateOnlyThroughAdd)
{
    adapter->setRotateAnimation(1);
    adapter->setRotateAnimation(2);
    adapter->setTransformAnimation(0, 0, 0, 1, 0, 1);
    adapter->setTransformAnimation(4, 1, 0, 1, 0, 1);
    ASSERT_EQ(effectClasses(),
              (std::vector<const ClassInfo*>{RotateEffect::getStaticClassInfo(), TransformEffect::getStaticClassInfo()}));
    EXPECT_EQ(static_cast<TransformEffect*>(adapter->getEffects()[1])->mTransformType, 4);
    adapter->addEffect(new TransformEffect());
    adapter->addEffect(new RotateEffect());
    EXPECT_EQ(effectClasses(),
              (std::vector<const ClassInfo*>{TransformEffect::getStaticClassInfo(),
                                             TransformEffect::getStaticClassInfo(), RotateEffect::getStaticClassInfo()}));
}

TEST_F(TextureUnitReflection, EffectsOnAnUnloadedMaterialWaitForTheLoad)
{
    adapter->setScrollAnimation(1, 1);
    EXPECT_EQ(static_cast<TextureEffect*>(adapter->getEffects().front())->getController(), nullptr);
}

TEST_F(TextureUnitReflection, FramesOnAnUnloadedMaterialOnlyFlagTheHash)
{
    Ext::PassAdapter* passAdapter = Ext::PassAdapter::of(pass);
    passAdapter->recalculateHash();
    set(adapter, "Frames", "a.dds,b.dds");
    EXPECT_EQ(unit->getNumFrames(), 2u);
    EXPECT_EQ(unit->getFrameTextureName(1), "b.dds");
    EXPECT_TRUE(passAdapter->isHashDirty());
    EXPECT_FALSE(unit->isLoaded());
}

TEST_F(TextureUnitReflection, FactoryUnitIsAdoptedThroughThePassList)
{
    Ext::PassAdapter* passAdapter = Ext::PassAdapter::of(pass);
    auto* list = static_cast<BaseArrayProperty*>(find(passAdapter, "TextureUnitStates"));
    void* field = static_cast<char*>(passAdapter->getPropertyBase()) + list->getOffset();
    list->addElement(field, "second", "TextureUnitState");
    list->notifyChanged(passAdapter);
    ASSERT_EQ(pass->getNumTextureUnitStates(), 2u);
    EXPECT_EQ(pass->getTextureUnitState(1)->getName(), "second");
    EXPECT_EQ(pass->getTextureUnitState(1)->getParent(), pass);
    list->removeElementAt(field, 0);
    list->notifyChanged(passAdapter);
    ASSERT_EQ(pass->getNumTextureUnitStates(), 1u);
    EXPECT_EQ(pass->getTextureUnitState(0)->getName(), "second");
    EXPECT_TRUE(passAdapter->isHashDirty());
}

TEST_F(TextureUnitReflection, AdaptersGoWithTheirMaterial)
{
    const std::size_t before = Ext::AdapterTable::size();
    EXPECT_GT(before, 0u);
    MaterialManager::getSingleton().remove(material);
    material.reset();
    unit = nullptr;
    pass = nullptr;
    // A new material at any address never meets the old adapters.
    MaterialPtr other = makeMaterial("other");
    Ext::PassAdapter* fresh = Ext::PassAdapter::of(other->getTechnique(0)->getPass(0));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(&fresh->getPass(), other->getTechnique(0)->getPass(0));
    EXPECT_TRUE(fresh->mUnits.empty());
}
} // namespace
