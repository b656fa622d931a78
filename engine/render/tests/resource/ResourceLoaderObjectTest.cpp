#include "../RenderTestSupport.h"
#include "TestResources.h"

#include "engine/core/object/ChunkId.h"
#include "engine/core/object/TObjectFactory.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/resource/ResourceLoaderObject.h"
#include "engine/render/resource/ResourceLoaderObjectFactory.h"
#include "engine/render/resource/ResourceManagerHelper.h"

#include <OgreException.h>

#include <gtest/gtest.h>

namespace LoaderTestTypes
{
using Ogre::OgreObject;
using Ogre::Stream;

// An object that needs a resource: saved with a loader for it, and notes whether the
// resource was loaded when the object itself was read.
struct User : OgreObject
{
    OGRE_DECLARE_CLASS(User)
    using OgreObject::OgreObject;
    Ogre::ResourcePtr resource;
    bool resourceLoadedFirst = false;
    static Ogre::Ext::ResourceManager* manager;

    bool addToStream(Stream& stream, std::uint8_t include) override
    {
        if (!OgreObject::addToStream(stream, include))
            return false;
        auto* loader = new Ogre::ResourceLoaderObject(resource);
        loader->addToStream(stream, 0);
        return true;
    }
    bool load(Stream& stream, Ogre::Linker* linker) override
    {
        Ogre::ResourcePtr found = manager->getByName(Ogre::TOgreName("needed"));
        resourceLoadedFirst = found && found->isLoaded();
        return OgreObject::load(stream, linker);
    }
};
Ogre::Ext::ResourceManager* User::manager = nullptr;

OGRE_IMPLEMENT_CLASS(User, "LoaderTestUser", &OgreObject::msClassInfo);
} // namespace LoaderTestTypes

namespace
{
using namespace RenderTest;
using LoaderTestTypes::User;
using Ogre::ResourceLoaderObject;
using Ogre::ResourcePtr;
using Ogre::Stream;
using Ogre::TOgreName;

class LoaderEntries : public ::testing::Test
{
protected:
    LoaderEntries()
    {
        Ogre::OgreObject::registerOgreFactory(ResourceLoaderObject::getStaticClassInfo(), &loaders);
        Ogre::OgreObject::registerOgreFactory(User::getStaticClassInfo(), &users);
        User::manager = &manager;
    }
    ~LoaderEntries() override
    {
        Ogre::OgreObject::unregisterOgreFactory(ResourceLoaderObject::getStaticClassInfo());
        Ogre::OgreObject::unregisterOgreFactory(User::getStaticClassInfo());
    }

    // A graph of one user of the resource "needed", the resource then forgotten.
    Ogre::DataStreamPtr savedGraph()
    {
        Ogre::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(1024));
        {
            User user(TOgreName("user"));
            user.resource = manager.create(TOgreName("needed"));
            Stream writer(data);
            user.addToStream(writer, 1);
            EXPECT_TRUE(writer.save());
            ResourceLoaderObject::releaseLoaders(writer);
            EXPECT_EQ(writer.getBag().size(), 1u);
        }
        manager.removeAll();
        data->seek(0);
        return data;
    }

    // Loads a graph; returns the user, owned by the test through the stream's bag.
    std::unique_ptr<User> load(const Ogre::DataStreamPtr& data, ResourceLoaderObject::ResourceTypeNameList* names,
                               ResourceLoaderObject::ResourcePtrList* pointers)
    {
        Stream reader(data);
        if (names)
            reader.setUserObject(ResourceLoaderObject::TYPE_NAME_LIST, names);
        if (pointers)
            reader.setUserObject(ResourceLoaderObject::PTR_LIST, pointers);
        EXPECT_TRUE(reader.loadAll());
        EXPECT_EQ(reader.getBag().size(), 1u);
        return std::unique_ptr<User>(reader.getBag().empty() ? nullptr : User::castFrom(reader.getBag()[0].object));
    }

    OgreSetup ogre;
    TestResourceManager manager;
    Ogre::ResourceLoaderObjectFactory loaders;
    Ogre::TObjectFactory<User> users;
};

TEST_F(LoaderEntries, TheEntryIsTypeNameAndEmptyGroup)
{
    Ogre::DataStreamPtr data = savedGraph();
    Ogre::Ext::StreamSerialiser reader(data);
    ASSERT_TRUE(reader.readChunkBegin(Ogre::ChunkId::BKOS, Stream::SHARED_OBJECTS_VERSION));
    bool include = true;
    std::string className, type, name, group = "x";
    reader.read(&include);
    reader.read(&className);
    reader.read(&type);
    reader.read(&name);
    reader.read(&group);
    EXPECT_FALSE(include);
    EXPECT_EQ(className, "ResourceLoaderObject");
    EXPECT_EQ(type, "T");
    EXPECT_EQ(name, "needed");
    EXPECT_EQ(group, "");
}

TEST_F(LoaderEntries, TheResourceLoadsBeforeItsUser)
{
    std::unique_ptr<User> user = load(savedGraph(), nullptr, nullptr);
    ASSERT_TRUE(user);
    EXPECT_TRUE(user->resourceLoadedFirst);
    EXPECT_TRUE(manager.getByName(TOgreName("needed"))->isLoaded());
}

TEST_F(LoaderEntries, ContextListsKeepTheResourcesDeclared)
{
    ResourceLoaderObject::ResourceTypeNameList names;
    ResourceLoaderObject::ResourcePtrList pointers;
    std::unique_ptr<User> user = load(savedGraph(), &names, &pointers);
    ASSERT_TRUE(user);
    EXPECT_FALSE(user->resourceLoadedFirst);
    const ResourcePtr needed = manager.getByName(TOgreName("needed"));
    ASSERT_TRUE(needed);
    EXPECT_FALSE(needed->isLoaded());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], std::make_pair(TOgreName("T"), TOgreName("needed")));
    EXPECT_EQ(pointers, ResourceLoaderObject::ResourcePtrList{needed});
}

TEST_F(LoaderEntries, AMissingResourceWithoutCreateOnLoadFailsTheStream)
{
    Ogre::DataStreamPtr data = savedGraph();
    manager.setCreateOnLoad(false);
    Stream reader(data);
    try
    {
        reader.loadAll();
        ADD_FAILURE() << "the stream must fail";
    }
    catch (const Ogre::ItemIdentityException& error)
    {
        EXPECT_EQ(error.getDescription(), "找不到资源：needed");
        EXPECT_EQ(error.getSource(), "ResourceLoaderObject::load");
    }
    reader.destroyLoadedObjects();
}

TEST_F(LoaderEntries, BareEntriesOfAResourceChunkGoToEachManager)
{
    Ogre::Ext::ResourceManagerHelper textures(ogre.textures, true, true);
    Ogre::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(1024));
    {
        Ogre::Ext::StreamSerialiser writer(data);
        writer.writeChunkBegin(Ogre::ChunkId::RESR, 1);
        for (const char* entry : {"T", "first", "", "Texture", "Bare.dds", ""})
        {
            const std::string text = entry;
            writer.write(&text);
        }
        writer.writeChunkEnd(Ogre::ChunkId::RESR);
        writer.writeChunkBegin(Ogre::ChunkId::BKOS, Stream::SHARED_OBJECTS_VERSION);
        writer.writeChunkEnd(Ogre::ChunkId::BKOS);
        writer.writeChunkBegin(Ogre::ChunkId::OBJS, Stream::OBJECTS_VERSION);
        writer.writeChunkEnd(Ogre::ChunkId::OBJS);
    }
    data->seek(0);
    // Listed, so OGRE's texture is declared and not loaded (no render system here).
    ResourceLoaderObject::ResourceTypeNameList names;
    Stream reader(data);
    reader.setUserObject(ResourceLoaderObject::TYPE_NAME_LIST, &names);
    ASSERT_TRUE(reader.loadAll());
    EXPECT_TRUE(reader.getBag().empty());
    EXPECT_EQ(names.size(), 2u);
    EXPECT_TRUE(manager.getByName(TOgreName("first")));
    EXPECT_TRUE(textures.getByName("bare.DDS"));
}

TEST_F(LoaderEntries, AnUnknownTypeFailsWithTheGroupManagersError)
{
    Ogre::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(1024));
    {
        Ogre::Ext::StreamSerialiser writer(data);
        writer.writeChunkBegin(Ogre::ChunkId::RESR, 1);
        for (const char* entry : {"NoSuchType", "x", ""})
        {
            const std::string text = entry;
            writer.write(&text);
        }
        writer.writeChunkEnd(Ogre::ChunkId::RESR);
    }
    data->seek(0);
    Stream reader(data);
    EXPECT_THROW(reader.loadAll(), Ogre::ItemIdentityException);
}
} // namespace
