#include "engine/core/memory/EngineMemory.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/object/TObjectFactory.h"
#include "engine/core/property/IPropertyNotifier.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"

#include "ReflectionTestSupport.h"

#include <OgreException.h>

#include <gtest/gtest.h>

#include <new>
#include <vector>

using Ogre::OgreObject;
using Ogre::TOgreName;
using ReflectionTest::IntTestProperty;
using ReflectionTest::offsetOf;

namespace PropertyObjectTypes
{
struct Holder : OgreObject
{
    OGRE_DECLARE_CLASS(Holder)
    using OgreObject::OgreObject;

    std::int32_t a = 0;
    std::int32_t b = 0;
    std::int32_t transient = 0;
    std::int32_t hidden = 0;
    std::vector<const Ogre::Property*> changed;

    void onPropertyChanged(Ogre::Property* property) override { changed.push_back(property); }

    // Objects of these classes carry their properties through object-graph streams.
    bool save(Ogre::Stream& stream) override
    {
        OgreObject::save(stream);
        saveProperties(stream.getSerialiser());
        return true;
    }
    bool load(Ogre::Stream& stream, Ogre::Linker* linker) override
    {
        OgreObject::load(stream, linker);
        loadProperties(stream.getSerialiser());
        return true;
    }
};
struct Child : Holder
{
    OGRE_DECLARE_CLASS(Child)
    using Holder::Holder;
    std::int32_t c = 0;
};
// No property set of its own.
struct Plain : Holder
{
    OGRE_DECLARE_CLASS(Plain)
    using Holder::Holder;
};

OGRE_IMPLEMENT_CLASS(Holder, "PropTestHolder", &OgreObject::msClassInfo);
OGRE_IMPLEMENT_CLASS(Child, "PropTestChild", &Holder::msClassInfo);
OGRE_IMPLEMENT_CLASS(Plain, "PropTestPlain", &Holder::msClassInfo);
} // namespace PropertyObjectTypes

namespace
{
using namespace PropertyObjectTypes;

// Counts the changes it is told about; made in engine memory, as properties free it there.
struct CountingNotifier : Ogre::IPropertyNotifier
{
    int* calls;
    explicit CountingNotifier(int* counter) : calls(counter) {}
    void propertyChanged(OgreObject*, Ogre::Property*) override { ++*calls; }

    static CountingNotifier* create(int* counter)
    {
        return ::new (Ogre::engineMalloc(sizeof(CountingNotifier))) CountingNotifier(counter);
    }
};

class ObjectProperties : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* holderSet = new Ogre::PropertySet(Holder::getStaticClassInfo()->getName());
        holderSet->addProperty(new IntTestProperty(offsetOf(&Holder::a), "a", 0, CountingNotifier::create(&notified)));
        holderSet->addProperty(new IntTestProperty(offsetOf(&Holder::b), "b"));
        holderSet->addProperty(new IntTestProperty(offsetOf(&Holder::transient), "transient", Ogre::Property::PF_TRANSIENT));
        holderSet->addProperty(new IntTestProperty(offsetOf(&Holder::hidden), "hidden", Ogre::Property::PF_HIDDEN));
        system.registerPropertySet(holderSet);
        auto* childSet = new Ogre::PropertySet(Child::getStaticClassInfo()->getName(), holderSet->getClassName());
        childSet->addProperty(new IntTestProperty(offsetOf(&Child::c), "c"));
        system.registerPropertySet(childSet);
    }

    Ogre::PropertySystem system;
    int notified = 0;
};

Ogre::Ext::DataStreamPtr memoryStream()
{
    return Ogre::Ext::DataStreamPtr(new Ogre::DynamicMemoryDataStream(256));
}

TEST_F(ObjectProperties, SetsAreFoundThroughTheClassTree)
{
    Child child;
    Plain plain;
    OgreObject root;
    EXPECT_EQ(child.getPropertySet()->getClassName(), Child::getStaticClassInfo()->getName());
    EXPECT_EQ(plain.getPropertySet()->getClassName(), Holder::getStaticClassInfo()->getName());
    EXPECT_EQ(root.getPropertySet(), nullptr);
}

TEST_F(ObjectProperties, CopySkipsTransientProperties)
{
    Child source;
    source.a = 1;
    source.b = 2;
    source.c = 3;
    source.transient = 4;
    source.hidden = 5;
    Child target;
    source.copyProperties(&target);
    EXPECT_EQ(target.a, 1);
    EXPECT_EQ(target.b, 2);
    EXPECT_EQ(target.c, 3);
    EXPECT_EQ(target.transient, 0);
    EXPECT_EQ(target.hidden, 0);
}

TEST_F(ObjectProperties, ValuesByNameComeFromTheOwnListOnly)
{
    Child child;
    child.c = 8;
    child.a = 9;
    std::int32_t value = 0;
    EXPECT_TRUE(child.getPropertyValue(TOgreName("c"), &value));
    EXPECT_EQ(value, 8);
    value = 33;
    EXPECT_TRUE(child.setPropertyValue(TOgreName("C"), &value));
    EXPECT_EQ(child.c, 33);
    // "a" belongs to the base class's set.
    value = 0;
    EXPECT_FALSE(child.getPropertyValue(TOgreName("a"), &value));
    EXPECT_FALSE(child.setPropertyValue(TOgreName("a"), &value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(child.a, 9);
}

TEST_F(ObjectProperties, NotifyReachesNotifierOrObject)
{
    Child child;
    child.notifyAllPropertiesChanged();
    // a has a notifier; c, b and transient reach the object; hidden is not listed.
    EXPECT_EQ(notified, 1);
    ASSERT_EQ(child.changed.size(), 3u);
    EXPECT_EQ(child.changed[0]->getName().toString(), "c");
    EXPECT_EQ(child.changed[1]->getName().toString(), "b");
    EXPECT_EQ(child.changed[2]->getName().toString(), "transient");
}

TEST_F(ObjectProperties, SaveAndLoadByName)
{
    Ogre::Ext::DataStreamPtr data = memoryStream();
    {
        Ogre::Ext::StreamSerialiser writer(data);
        Child source;
        source.a = 11;
        source.b = 12;
        source.c = 13;
        source.transient = 14;
        source.saveProperties(writer);
    }
    data->seek(0);
    Ogre::Ext::StreamSerialiser reader(data);
    Child target;
    target.transient = 7;
    target.loadProperties(reader);
    EXPECT_EQ(target.a, 11);
    EXPECT_EQ(target.b, 12);
    EXPECT_EQ(target.c, 13);
    EXPECT_EQ(target.transient, 7);
    EXPECT_TRUE(reader.eof());
}

// A "PPTR" chunk written by hand: each entry is (chunk id, version, property name, value).
struct Entry
{
    std::uint32_t id;
    std::uint16_t version;
    const char* name;
    std::int32_t value;
};

Ogre::Ext::DataStreamPtr propertyBlock(std::uint16_t blockVersion, const std::vector<Entry>& entries)
{
    Ogre::Ext::DataStreamPtr data = memoryStream();
    Ogre::Ext::StreamSerialiser writer(data);
    writer.writeChunkBegin(Ogre::ChunkId::PPTR, blockVersion);
    for (const Entry& e : entries)
    {
        writer.writeChunkBegin(e.id, e.version);
        writer.writeName(TOgreName(e.name));
        writer.write(&e.value);
        writer.writeChunkEnd(e.id);
    }
    writer.writeChunkEnd(Ogre::ChunkId::PPTR);
    std::int32_t trailer = 99;
    writer.writeChunkBegin(Ogre::makeIdentifier("TAIL"));
    writer.write(&trailer);
    writer.writeChunkEnd(Ogre::makeIdentifier("TAIL"));
    data->seek(0);
    return data;
}

TEST_F(ObjectProperties, LoadingSkipsWhatItCannotRead)
{
    const std::uint32_t PPTP = Ogre::ChunkId::PPTP;
    const std::uint32_t OTHER = Ogre::makeIdentifier("XXXX");
    struct Case
    {
        const char* what;
        std::uint16_t blockVersion;
        std::vector<Entry> entries;
        std::int32_t a, b, c;
    };
    const Case cases[] = {
        {"unknown name skipped", 1, {{PPTP, 1, "gone", 5}, {PPTP, 1, "b", 6}, {PPTP, 1, "c", 7}}, 0, 6, 7},
        {"newer block skipped whole", 2, {{PPTP, 1, "a", 5}}, 0, 0, 0},
        {"newer entry ends loading", 1, {{PPTP, 1, "a", 5}, {PPTP, 2, "b", 6}, {PPTP, 1, "c", 7}}, 5, 0, 0},
        {"other chunk ends loading", 1, {{PPTP, 1, "a", 5}, {OTHER, 1, "b", 6}, {PPTP, 1, "c", 7}}, 5, 0, 0},
        {"order does not matter", 1, {{PPTP, 1, "c", 3}, {PPTP, 1, "A", 1}}, 1, 0, 3},
    };
    for (const Case& c : cases)
    {
        Ogre::Ext::StreamSerialiser reader(propertyBlock(c.blockVersion, c.entries));
        Child target;
        target.loadProperties(reader);
        EXPECT_EQ(target.a, c.a) << c.what;
        EXPECT_EQ(target.b, c.b) << c.what;
        EXPECT_EQ(target.c, c.c) << c.what;
        // The reader is left behind the block, at the chunk that follows it.
        EXPECT_EQ(reader.peekNextChunkID(), Ogre::makeIdentifier("TAIL")) << c.what;
    }
}

TEST_F(ObjectProperties, ClassWithoutASetOfItsOwnKeepsItsBaseProperties)
{
    Ogre::TObjectFactory<Plain> factory;
    OgreObject::registerOgreFactory(Plain::getStaticClassInfo(), &factory);
    Plain source(TOgreName("plain"));
    source.a = 21;
    source.b = 22;
    OgreObject* copy = source.clone();
    ASSERT_NE(copy, nullptr);
    Plain* plain = Plain::castFrom(copy);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getName().toString(), "plain");
    EXPECT_EQ(plain->a, 21);
    EXPECT_EQ(plain->b, 22);
    factory.destroyInstance(copy);
    OgreObject::unregisterOgreFactory(Plain::getStaticClassInfo());
}

TEST_F(ObjectProperties, CloneOfAClassWithoutFactoryFails)
{
    Child child;
    EXPECT_THROW(child.clone(), Ogre::ItemIdentityException);
}
} // namespace
