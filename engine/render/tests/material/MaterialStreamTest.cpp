#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/effect/TextureUVAnimationEffect.h"
#include "engine/render/effect/UVScrollEffect.h"
#include "engine/render/material/MaterialAdapter.h"
#include "engine/render/material/MaterialStaging.h"
#include "engine/render/material/PassAdapter.h"
#include "engine/render/material/TextureUnitStateAdapter.h"

#include "../ReflectionTestSupport.h"

#include <OgrePass.h>
#include <OgreTextureUnitState.h>

using namespace Ogre;

namespace
{
class MaterialStream : public RenderTest::RenderFixture
{
protected:
    // A material of two techniques; the first pass has a unit with two effects.
    MaterialPtr makeSource()
    {
        MaterialPtr material = MaterialManager::getSingleton().create("src", RGN_DEFAULT);
        material->removeAllTechniques();
        material->createTechnique()->createPass();
        Technique* high = material->createTechnique();
        high->setName("High");
        high->setLodIndex(2);
        Pass* first = high->createPass();
        first->setDiffuse(ColourValue(0.5f, 0.25f, 1, 1));
        first->setVertexColourTracking(5);
        TextureUnitState* unit = first->createTextureUnitState("a.dds");
        unit->setTextureAddressingMode(TAM_MIRROR, TAM_CLAMP, TAM_BORDER);
        auto* adapter = Ext::TextureUnitStateAdapter::of(unit);
        adapter->setScrollAnimation(0.5f, 0.5f);
        adapter->setUVAnimation(1, 6, 4, 2, 10);
        high->createPass()->setName("second");
        return material;
    }

    Ogre::DataStreamPtr save(Material* material)
    {
        Ogre::DataStreamPtr data(new DynamicMemoryDataStream(1024));
        Stream saving(data);
        OgreObject* adapter = Ext::MaterialAdapter::of(material);
        EXPECT_TRUE(adapter->addToStream(saving, 1));
        EXPECT_TRUE(saving.saveSharedObjects());
        EXPECT_TRUE(saving.saveObjects());
        return data;
    }

    OgreObject* load(const Ogre::DataStreamPtr& data)
    {
        data->seek(0);
        Stream loading(data);
        EXPECT_TRUE(loading.loadAll());
        return loading.getBagObject(0);
    }
};

TEST_F(MaterialStream, MaterialWithEffectsRoundTrips)
{
    MaterialPtr source = makeSource();
    Ogre::DataStreamPtr data = save(source.get());
    Ext::MaterialAdapter::forget(source.get());
    MaterialManager::getSingleton().remove(source);
    source.reset();

    OgreObject* loaded = load(data);
    ASSERT_NE(Ext::MaterialAdapter::castFrom(loaded), nullptr);
    MaterialPtr material = MaterialManager::getSingleton().getByName("src", RGN_DEFAULT);
    ASSERT_TRUE(material);
    EXPECT_EQ(&Ext::MaterialAdapter::castFrom(loaded)->getMaterial(), material.get());
    ASSERT_EQ(material->getNumTechniques(), 2u);
    Technique* high = material->getTechnique(1);
    EXPECT_EQ(high->getName(), "High");
    EXPECT_EQ(high->getLodIndex(), 2);
    ASSERT_EQ(high->getNumPasses(), 2u);
    Pass* first = high->getPass(0);
    EXPECT_EQ(first->getDiffuse(), ColourValue(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(first->getVertexColourTracking(), 5);
    EXPECT_EQ(high->getPass(1)->getName(), "second");
    EXPECT_EQ(high->getPass(1)->getIndex(), 1);
    ASSERT_EQ(first->getNumTextureUnitStates(), 1u);
    TextureUnitState* unit = first->getTextureUnitState(0);
    EXPECT_EQ(unit->getTextureName(), "a.dds");
    EXPECT_EQ(unit->getTextureAddressingMode().w, TAM_BORDER);
    auto* adapter = Ext::TextureUnitStateAdapter::of(unit);
    ASSERT_EQ(adapter->getEffects().size(), 2u);
    auto* scroll = UVScrollEffect::castFrom(adapter->getEffects()[0]);
    auto* grid = TextureUVAnimationEffect::castFrom(adapter->getEffects()[1]);
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(scroll->mSpeed, 0.5f);
    EXPECT_EQ(grid->mGridStart, 1);
    EXPECT_EQ(grid->mGridCount, 6);
    EXPECT_EQ(grid->mPlaySpeed, 10.0f);
    // No staging material is left behind.
    for (const auto& entry : MaterialManager::getSingleton().getResourceIterator())
        EXPECT_FALSE(Ext::MaterialStaging::isStaging(static_cast<Material*>(entry.second.get()))) << entry.second->getName();
}

TEST_F(MaterialStream, DuplicateIsDroppedQuietly)
{
    MaterialPtr source = makeSource();
    Ogre::DataStreamPtr data = save(source.get());
    source->getTechnique(1)->getPass(0)->setDiffuse(ColourValue::Red);
    OgreObject* loaded = load(data);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(Ext::MaterialStaging::isStaging(&Ext::MaterialAdapter::castFrom(loaded)->getMaterial()));
    OgreObject::destroyObject(loaded);
    EXPECT_EQ(source->getTechnique(1)->getPass(0)->getDiffuse(), ColourValue::Red);
    EXPECT_EQ(source->getNumTechniques(), 2u);
    EXPECT_EQ(Ext::TextureUnitStateAdapter::of(source->getTechnique(1)->getPass(0)->getTextureUnitState(0))->getEffects().size(), 2u);
}
} // namespace
