#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/object/TObjectFactory.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/ddslink/DDSLinkFile.h"
#include "engine/render/effect/UVScrollEffect.h"
#include "engine/render/material/MatBinScriptLoader.h"
#include "engine/render/material/MaterialAdapter.h"
#include "engine/render/material/MaterialStaging.h"
#include "engine/render/material/TextureUnitStateAdapter.h"

#include "../ReflectionTestSupport.h"

#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreTextureUnitState.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace Ogre;

namespace
{
class MatBin : public RenderTest::RenderFixture
{
protected:
    // The bytes of a ".matbin" file holding the named materials, each with a scrolling
    // unit at the given speed.
    std::vector<char> file(const std::vector<std::pair<const char*, float>>& materials,
                           OgreObject* stranger = nullptr)
    {
        Ogre::DataStreamPtr data(new DynamicMemoryDataStream(1024));
        {
            Stream saving(data);
            for (const auto& entry : materials)
            {
                MaterialPtr material = MaterialManager::getSingleton().create(entry.first, RGN_DEFAULT);
                material->removeAllTechniques();
                TextureUnitState* unit = material->createTechnique()->createPass()->createTextureUnitState("t.dds");
                Ext::TextureUnitStateAdapter::of(unit)->setScrollAnimation(entry.second, entry.second);
                EXPECT_TRUE(Ext::MaterialAdapter::of(material.get())->addToStream(saving, 1));
            }
            if (stranger)
                EXPECT_TRUE(stranger->addToStream(saving, 1));
            EXPECT_TRUE(saving.saveSharedObjects());
            EXPECT_TRUE(saving.saveObjects());
        }
        for (const auto& entry : materials)
        {
            MaterialPtr material = MaterialManager::getSingleton().getByName(entry.first, RGN_DEFAULT);
            Ext::MaterialAdapter::forget(material.get());
            MaterialManager::getSingleton().remove(material);
        }
        std::vector<char> bytes(data->tell());
        data->seek(0);
        data->read(bytes.data(), bytes.size());
        return bytes;
    }

    static float speedOf(const char* name)
    {
        MaterialPtr material = MaterialManager::getSingleton().getByName(name, RGN_DEFAULT);
        if (!material)
            return -1;
        auto* unit = Ext::TextureUnitStateAdapter::of(material->getTechnique(0)->getPass(0)->getTextureUnitState(0));
        return unit->getEffects().empty() ? -1 : static_cast<UVEffect*>(unit->getEffects()[0])->mSpeed;
    }
};

TEST_F(MatBin, MaterialsJoinTheManagerWithTheirEffects)
{
    std::vector<char> bytes = file({{"first", 0.5f}, {"second", 2.0f}});
    DataStreamPtr stream(new Ogre::MemoryDataStream(bytes.data(), bytes.size(), false, true));
    EXPECT_EQ(Ext::MatBinScriptLoader::load(stream), 2u);
    EXPECT_EQ(speedOf("first"), 0.5f);
    EXPECT_EQ(speedOf("second"), 2.0f);
}

TEST_F(MatBin, DuplicateNameIsDroppedQuietly)
{
    std::vector<char> bytes = file({{"taken", 0.5f}, {"fresh", 1.0f}});
    MaterialPtr taken = makeMaterial("taken");
    DataStreamPtr stream(new Ogre::MemoryDataStream(bytes.data(), bytes.size(), false, true));
    EXPECT_EQ(Ext::MatBinScriptLoader::load(stream), 1u);
    EXPECT_EQ(speedOf("fresh"), 1.0f);
    EXPECT_EQ(taken->getTechnique(0)->getPass(0)->getNumTextureUnitStates(), 0u);
    for (const auto& entry : MaterialManager::getSingleton().getResourceIterator())
        EXPECT_FALSE(Ext::MaterialStaging::isStaging(static_cast<Material*>(entry.second.get())));
}

TEST_F(MatBin, ResourceGroupsParseMatBinFiles)
{
    std::vector<char> bytes = file({{"from_disk", 3.0f}});
    char pattern[] = "/tmp/korv_matbin_XXXXXX";
    const std::string folder = mkdtemp(pattern);
    std::ofstream(folder + "/all.matbin", std::ios::binary).write(bytes.data(), bytes.size());
    Ext::MatBinScriptLoader loader;
    loader.install();
    ResourceGroupManager::getSingleton().addResourceLocation(folder, "FileSystem", "MatBin");
    ResourceGroupManager::getSingleton().initialiseResourceGroup("MatBin");
    EXPECT_EQ(speedOf("from_disk"), 3.0f);
    ResourceGroupManager::getSingleton().destroyResourceGroup("MatBin");
    loader.uninstall();
    std::filesystem::remove_all(folder);
}

// A unit's effect list whose element graph lost its root (its one object saved under
// another key) loads as an empty slot: the unit keeps no effect and forgetting the
// material afterwards stops nothing that is not there.
TEST_F(MatBin, EffectGraphWithoutRootLeavesNoEmptyEffect)
{
    std::vector<char> bytes = file({{"rootless", 1.0f}});
    const std::string name = "UVScrollEffect";
    auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    ASSERT_NE(at, bytes.end());
    // The element graph comes first; its object's key follows the class name.
    const std::size_t key = static_cast<std::size_t>(at - bytes.begin()) + name.size();
    ASSERT_EQ(bytes[key], 1);
    bytes[key + 3] = 8;
    DataStreamPtr stream(new Ogre::MemoryDataStream(bytes.data(), bytes.size(), false, true));
    EXPECT_EQ(Ext::MatBinScriptLoader::load(stream), 1u);
    MaterialPtr material = MaterialManager::getSingleton().getByName("rootless", RGN_DEFAULT);
    ASSERT_TRUE(material);
    auto* unit = Ext::TextureUnitStateAdapter::of(material->getTechnique(0)->getPass(0)->getTextureUnitState(0));
    EXPECT_TRUE(unit->getEffects().empty());
    material->load();
    material->unload();
    Ext::MaterialAdapter::forget(material.get());
    MaterialManager::getSingleton().remove(material);
}

// A unit whose element graph lost its root is adopted by no pass and destroyed by no one.
// Whether the file then loads or is refused, the load leaves no staging material of its
// own behind, and one staged before it stays.
TEST_F(MatBin, UnitGraphWithoutRootLeavesNoStagingMaterial)
{
    TObjectFactory<DDSLinkFile> links;
    OgreObject::registerOgreFactory(DDSLinkFile::getStaticClassInfo(), &links);
    DDSLinkFile link{TOgreName("stranger.dds")};
    struct Case
    {
        const char* name;
        OgreObject* stranger;
        std::size_t added;
    };
    for (const Case& c : {Case{"file loads", nullptr, 1}, Case{"file refused after the unit", &link, 0}})
    {
        SCOPED_TRACE(c.name);
        std::vector<char> bytes = file({{"unitless", 1.0f}}, c.stranger);
        // The unit's class name in its element graph is followed by its object's key, 1.
        const std::string name = "TextureUnitState";
        auto at = bytes.begin();
        while ((at = std::search(at, bytes.end(), name.begin(), name.end())) != bytes.end() &&
               !(bytes.end() - at > 19 && at[16] == 1 && at[17] == 0 && at[18] == 0 && at[19] == 0))
            ++at;
        ASSERT_NE(at, bytes.end());
        at[19] = 8;

        Pass* before = Ext::MaterialStaging::createPass();
        Material* beforeMaterial = before->getParent()->getParent();
        DataStreamPtr stream(new Ogre::MemoryDataStream(bytes.data(), bytes.size(), false, true));
        EXPECT_EQ(Ext::MatBinScriptLoader::load(stream), c.added);
        std::vector<Material*> staged;
        for (const auto& entry : MaterialManager::getSingleton().getResourceIterator())
            if (Ext::MaterialStaging::isStaging(static_cast<Material*>(entry.second.get())))
                staged.push_back(static_cast<Material*>(entry.second.get()));
        EXPECT_EQ(staged, std::vector<Material*>{beforeMaterial});
        EXPECT_EQ(beforeMaterial->getTechnique(0)->getPass(0), before);

        for (Material* material : staged)
            Ext::MaterialStaging::remove(material);
        if (MaterialPtr loaded = MaterialManager::getSingleton().getByName("unitless", RGN_DEFAULT))
        {
            Ext::MaterialAdapter::forget(loaded.get());
            MaterialManager::getSingleton().remove(loaded);
        }
    }
    OgreObject::unregisterOgreFactory(DDSLinkFile::getStaticClassInfo());
}

// A class that can be made but is no part of a material refuses the whole file.
TEST_F(MatBin, FileNamingAnotherClassIsRefused)
{
    TObjectFactory<DDSLinkFile> links;
    OgreObject::registerOgreFactory(DDSLinkFile::getStaticClassInfo(), &links);
    DDSLinkFile link{TOgreName("stranger.dds")};
    std::vector<char> bytes = file({{"beside", 1.0f}}, &link);
    DataStreamPtr stream(new Ogre::MemoryDataStream(bytes.data(), bytes.size(), false, true));
    EXPECT_EQ(Ext::MatBinScriptLoader::load(stream), 0u);
    OgreObject::unregisterOgreFactory(DDSLinkFile::getStaticClassInfo());
    EXPECT_FALSE(MaterialManager::getSingleton().getByName("beside", RGN_DEFAULT));
}

TEST_F(MatBin, DamagedFileAddsNothing)
{
    std::vector<char> bytes = file({{"cut", 1.0f}});
    bytes.resize(bytes.size() / 2);
    DataStreamPtr stream(new Ogre::MemoryDataStream(bytes.data(), bytes.size(), false, true));
    EXPECT_EQ(Ext::MatBinScriptLoader::load(stream), 0u);
    for (const auto& entry : MaterialManager::getSingleton().getResourceIterator())
        EXPECT_FALSE(Ext::MaterialStaging::isStaging(static_cast<Material*>(entry.second.get())));
}
} // namespace
