#include "../RenderTestSupport.h"

#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/render/material/MaterialManagerSettings.h"
#include "engine/render/resfile/ResourceFileManager.h"

#include <OgreMaterialManager.h>
#include <OgreResourceGroupManager.h>

#include <gtest/gtest.h>

#include <fstream>

namespace
{
using namespace RenderTest;
using Ogre::ResourceFileManager;
using Ogre::TOgreName;
using FileSet = ResourceFileManager::FileSet;

const std::uint32_t CRFM = Ogre::Ext::StreamSerialiser::makeIdentifier("CRFM");

FileSet names(std::initializer_list<const char*> texts)
{
    FileSet set;
    for (const char* text : texts)
        set.insert(TOgreName(text));
    return set;
}

class ResourceFiles : public ::testing::Test
{
protected:
    // A ".rfm" file of one resource, written field by field.
    static Ogre::DataStreamPtr written(const TOgreName& type, const TOgreName& name, const FileSet& files,
                                      const char* fileName = "list.rfm")
    {
        std::string bytes;
        {
            Ogre::DataStreamPtr out(new Ogre::DynamicMemoryDataStream(1024));
            Ogre::Ext::StreamSerialiser writer(out);
            writer.writeChunkBegin(CRFM, 1);
            const std::uint32_t one = 1;
            const std::string typeText = type.toString();
            const std::string nameText = name.toString();
            writer.write(&one);
            writer.write(&typeText);
            writer.write(&one);
            writer.write(&nameText);
            const std::uint32_t count = static_cast<std::uint32_t>(files.size());
            writer.write(&count);
            for (const TOgreName& file : files)
            {
                const std::string text = file.toString();
                writer.write(&text);
            }
            writer.writeChunkEnd(CRFM);
            out->seek(0);
            bytes = out->getAsString();
        }
        Ogre::DataStreamPtr in(new Ogre::DynamicMemoryDataStream(bytes.size()));
        in->write(bytes.data(), bytes.size());
        in->seek(0);
        static_cast<Ogre::DynamicMemoryDataStream&>(*in).setName(TOgreName(fileName));
        return in;
    }

    void parse(Ogre::DataStreamPtr stream) { manager.parseScript(stream, ""); }

    OgreSetup ogre;
    ResourceFileManager manager;
};

TEST_F(ResourceFiles, FilesAreKeptByBaseName)
{
    parse(written(TOgreName("Mesh"), TOgreName("a.mesh"), names({"models\\a.material", "tex/a.dds"})));
    EXPECT_EQ(manager.getResourceFiles(TOgreName("mesh"), TOgreName("A.MESH")), names({"a.material", "a.dds"}));
    EXPECT_TRUE(manager.getResourceFiles(TOgreName("Mesh"), TOgreName("b.mesh")).empty());
    EXPECT_TRUE(manager.getResourceFiles(TOgreName("Skeleton"), TOgreName("a.mesh")).empty());
}

TEST_F(ResourceFiles, TwoFilesUnite)
{
    parse(written(TOgreName("Mesh"), TOgreName("a.mesh"), names({"x.dds"})));
    parse(written(TOgreName("Mesh"), TOgreName("a.mesh"), names({"y.dds"})));
    EXPECT_EQ(manager.getResourceFiles(TOgreName("Mesh"), TOgreName("a.mesh")), names({"x.dds", "y.dds"}));
}

TEST_F(ResourceFiles, AHigherVersionAddsNothing)
{
    Ogre::DataStreamPtr out(new Ogre::DynamicMemoryDataStream(256));
    {
        Ogre::Ext::StreamSerialiser writer(out);
        writer.writeChunkBegin(CRFM, 2);
        const std::uint32_t zero = 0;
        writer.write(&zero);
        writer.writeChunkEnd(CRFM);
    }
    out->seek(0);
    manager.setResourceFiles(TOgreName("Mesh"), TOgreName("kept.mesh"), names({"k.dds"}));
    parse(out);
    EXPECT_EQ(manager.getResourceFiles(TOgreName("Mesh"), TOgreName("kept.mesh")), names({"k.dds"}));
}

TEST_F(ResourceFiles, ADamagedFileKeepsWhatWasReadBeforeTheDamage)
{
    // Two resources; the second's file count claims far more names than there are bytes.
    Ogre::DataStreamPtr out(new Ogre::DynamicMemoryDataStream(256));
    {
        Ogre::Ext::StreamSerialiser writer(out);
        writer.writeChunkBegin(CRFM, 1);
        const std::uint32_t one = 1, two = 2, huge = 0x40000000;
        const std::string type = "Mesh", first = "first.mesh", file = "f.dds", second = "second.mesh";
        writer.write(&one);
        writer.write(&type);
        writer.write(&two);
        writer.write(&first);
        writer.write(&one);
        writer.write(&file);
        writer.write(&second);
        writer.write(&huge);
        writer.writeChunkEnd(CRFM);
    }
    out->seek(0);
    parse(out);
    EXPECT_EQ(manager.getResourceFiles(TOgreName("Mesh"), TOgreName("first.mesh")), names({"f.dds"}));
    EXPECT_TRUE(manager.getResourceFiles(TOgreName("Mesh"), TOgreName("second.mesh")).empty());
    EXPECT_FALSE(ogre.linesStarting("资源文件列表损坏").empty());
}

TEST_F(ResourceFiles, SavingWithAPrefixFiltersNamesButCountsEveryType)
{
    manager.setResourceFiles(TOgreName("Mesh"), TOgreName("scene/a.mesh"), names({"a.dds"}));
    manager.setResourceFiles(TOgreName("Mesh"), TOgreName("SCENE\\b.mesh"), names({"b.dds"}));
    manager.setResourceFiles(TOgreName("Mesh"), TOgreName("scenery/c.mesh"), names({"c.dds"}));
    manager.setResourceFiles(TOgreName("Skeleton"), TOgreName("other/d.skeleton"), names({"d.dds"}));
    Ogre::DataStreamPtr out(new Ogre::DynamicMemoryDataStream(1024));
    const ResourceFileManager::PrefixList prefixes{"scene/"};
    manager.saveResourceFiles(out, &prefixes);
    out->seek(0);

    Ogre::Ext::StreamSerialiser reader(out);
    ASSERT_TRUE(reader.readChunkBegin(CRFM, 1));
    std::uint32_t types = 0, resources = 0;
    std::string type;
    reader.read(&types);
    EXPECT_EQ(types, 2u);
    reader.read(&type);
    reader.read(&resources);
    EXPECT_EQ(type, "Mesh");
    EXPECT_EQ(resources, 2u);

    // Read back: the scene meshes come with their files.
    out->seek(0);
    manager.setResourceFiles(TOgreName("Mesh"), TOgreName("scene/a.mesh"), FileSet());
    parse(out);
    EXPECT_EQ(manager.getResourceFiles(TOgreName("Mesh"), TOgreName("scene/a.mesh")), names({"a.dds"}));
    EXPECT_EQ(manager.getResourceFiles(TOgreName("Mesh"), TOgreName("scene\\b.mesh")), names({"b.dds"}));
}

TEST_F(ResourceFiles, ListsAreReadFromALocationBeforeMaterials)
{
    EXPECT_EQ(manager.getScriptPatterns(), Ogre::StringVector{"*.rfm"});
    EXPECT_LT(manager.getLoadingOrder(), Ogre::MaterialManager::getSingleton().getLoadingOrder());

    EngineTest::ScopedWorkDir folder;
    {
        Ogre::DataStreamPtr list = written(TOgreName("Mesh"), TOgreName("located.mesh"), names({"l.dds"}));
        const std::string bytes = list->getAsString();
        std::ofstream(folder.path() + "/located.rfm", std::ios::binary).write(bytes.data(), bytes.size());
    }
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.addResourceLocation(folder.path(), "FileSystem", "RfmTest");
    groups.initialiseResourceGroup("RfmTest");
    EXPECT_EQ(manager.getResourceFiles(TOgreName("Mesh"), TOgreName("located.mesh")), names({"l.dds"}));
    groups.destroyResourceGroup("RfmTest");
}

TEST(MaterialManagerSettings, EngineDefaults)
{
    OgreSetup ogre;
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    Ogre::Ext::MaterialManagerSettings::setDefaultMipmapBias(2.0f);
    Ogre::Ext::MaterialManagerSettings::apply(materials);
    EXPECT_EQ(materials.getDefaultTextureFiltering(Ogre::FT_MIN), Ogre::FO_LINEAR);
    EXPECT_EQ(materials.getDefaultTextureFiltering(Ogre::FT_MAG), Ogre::FO_LINEAR);
    EXPECT_EQ(materials.getDefaultTextureFiltering(Ogre::FT_MIP), Ogre::FO_POINT);
    EXPECT_EQ(materials.getDefaultAnisotropy(), 1u);
    EXPECT_FLOAT_EQ(materials.getLoadingOrder(), 100.0f);
    EXPECT_EQ(materials.getResourceType(), "Material");
    EXPECT_FLOAT_EQ(Ogre::Ext::MaterialManagerSettings::getDefaultMipmapBias(), -0.5f);
}
} // namespace
