#include "engine/core/object/ChunkId.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/object/TObjectFactory.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/ObjectProperty.h"
#include "engine/core/proptype/ObjectPtrProperty.h"
#include "engine/core/proptype/ObjectRefProperty.h"
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/proptype/Vector3Property.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"

#include "../EngineTestSupport.h"
#include "../PropertyTestSupport.h"
#include "../object/ReflectionTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

using namespace Ogre;
using PropertyTest::MemorySerialiser;

namespace ObjectPropertyTypes
{
std::vector<std::string> g_events;

// A named item that may own one child, saved as the child's key.
struct Item : OgreObject
{
    OGRE_DECLARE_CLASS(Item)
    using OgreObject::OgreObject;
    ~Item() override
    {
        g_events.push_back("~" + getName().toString());
        delete child;
    }

    TOgreName label;
    bool visible = true;
    Vector3 position = Vector3::ZERO;
    Item* child = nullptr;
    OgreObject* back = nullptr; // not owned

    bool addToStream(Stream& stream, std::uint8_t include) override
    {
        if (!OgreObject::addToStream(stream, include))
            return false;
        if (child)
            child->addToStream(stream, 0);
        return true;
    }
    bool save(Stream& stream) override
    {
        OgreObject::save(stream);
        std::uint32_t keys[2] = {stream.getObjectKey(child), stream.getObjectKey(back)};
        stream.getSerialiser().write(keys, 2);
        return true;
    }
    bool load(Stream& stream, Linker* linker) override
    {
        OgreObject::load(stream, linker);
        std::uint32_t keys[2] = {};
        stream.getSerialiser().read(keys, 2);
        linker->addReference(keys[0]);
        linker->addReference(keys[1]);
        return true;
    }
    bool postLoad(Stream& stream, Linker* linker) override
    {
        child = static_cast<Item*>(stream.getObject(linker->nextReference()));
        back = stream.getObject(linker->nextReference());
        g_events.push_back("postLoad " + getName().toString());
        return true;
    }
};

// Held by value; refers to an item that lives in the nested graph.
struct Embedded : OgreObject
{
    OGRE_DECLARE_CLASS(Embedded)
    using OgreObject::OgreObject;

    std::int32_t level = 0;
    Item* target = nullptr;

    bool addToStream(Stream& stream, std::uint8_t include) override
    {
        if (!OgreObject::addToStream(stream, include))
            return false;
        if (target)
            target->addToStream(stream, 0);
        return true;
    }
    bool save(Stream& stream) override
    {
        OgreObject::save(stream);
        stream.getSerialiser().write(&level);
        std::uint32_t key = stream.getObjectKey(target);
        stream.getSerialiser().write(&key);
        return true;
    }
    bool load(Stream& stream, Linker* linker) override
    {
        OgreObject::load(stream, linker);
        stream.getSerialiser().read(&level);
        std::uint32_t key = 0;
        stream.getSerialiser().read(&key);
        linker->addReference(key);
        return true;
    }
    bool postLoad(Stream& stream, Linker* linker) override
    {
        target = static_cast<Item*>(stream.getObject(linker->nextReference()));
        g_events.push_back("postLoad embedded");
        return true;
    }
};

// An item saved among the shared objects of a graph.
struct SharedItem : Item
{
    OGRE_DECLARE_CLASS(SharedItem)
    using Item::Item;
    bool addToStream(Stream& stream, std::uint8_t include) override
    {
        if (!stream.addObject(this, true, include))
            return false;
        if (child)
            child->addToStream(stream, 0);
        return true;
    }
};

// Holds a shared object through the stream's handle.
struct Holder : Item
{
    OGRE_DECLARE_CLASS(Holder)
    using Item::Item;
    OgreObjectPtr held;
    bool addToStream(Stream& stream, std::uint8_t include) override
    {
        if (!Item::addToStream(stream, include))
            return false;
        if (!held.isNull())
            held->addToStream(stream, 0);
        return true;
    }
    bool save(Stream& stream) override
    {
        Item::save(stream);
        std::uint32_t key = stream.getObjectKey(held.get());
        stream.getSerialiser().write(&key);
        return true;
    }
    bool load(Stream& stream, Linker* linker) override
    {
        Item::load(stream, linker);
        std::uint32_t key = 0;
        stream.getSerialiser().read(&key);
        linker->addReference(key);
        return true;
    }
    bool postLoad(Stream& stream, Linker* linker) override
    {
        Item::postLoad(stream, linker);
        held = stream.getSharedObject(linker->nextReference());
        return true;
    }
};

// A holder whose file asks for a shared handle to the object it refers back to.
struct BackSharer : Holder
{
    OGRE_DECLARE_CLASS(BackSharer)
    using Holder::Holder;
    bool save(Stream& stream) override
    {
        Item::save(stream);
        std::uint32_t key = stream.getObjectKey(back);
        stream.getSerialiser().write(&key);
        return true;
    }
};

OGRE_IMPLEMENT_CLASS(Item, "ObjPropTestItem", &OgreObject::msClassInfo);
OGRE_IMPLEMENT_CLASS(BackSharer, "ObjPropTestBackSharer", &Holder::msClassInfo);
OGRE_IMPLEMENT_CLASS(SharedItem, "ObjPropTestSharedItem", &Item::msClassInfo);
OGRE_IMPLEMENT_CLASS(Holder, "ObjPropTestHolder", &Item::msClassInfo);
OGRE_IMPLEMENT_CLASS(Embedded, "ObjPropTestEmbedded", &OgreObject::msClassInfo);
} // namespace ObjectPropertyTypes

namespace
{
using namespace ObjectPropertyTypes;

using ReflectionTest::offsetOf;

class ObjectProperties : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_events.clear();
        auto* items = new PropertySet(Item::getStaticClassInfo()->getName());
        items->addProperty(new NameProperty(offsetOf(&Item::label), 8, 0, TOgreName("label"), "", TOgreName()));
        items->addProperty(new BoolProperty(offsetOf(&Item::visible), 1, 0, TOgreName("visible"), "", TOgreName()));
        items->addProperty(
            new Vector3Property(offsetOf(&Item::position), 12, 0, TOgreName("position"), "", TOgreName()));
        system.registerPropertySet(items);
        OgreObject::registerOgreFactory(Item::getStaticClassInfo(), new TObjectFactory<Item>);
        OgreObject::registerOgreFactory(Embedded::getStaticClassInfo(), new TObjectFactory<Embedded>);
        OgreObject::registerOgreFactory(SharedItem::getStaticClassInfo(), new TObjectFactory<SharedItem>);
        OgreObject::registerOgreFactory(Holder::getStaticClassInfo(), new TObjectFactory<Holder>);
        OgreObject::registerOgreFactory(BackSharer::getStaticClassInfo(), new TObjectFactory<BackSharer>);
    }
    void TearDown() override
    {
        OgreObject::destroyFactory(Item::getStaticClassInfo());
        OgreObject::destroyFactory(Embedded::getStaticClassInfo());
        OgreObject::destroyFactory(SharedItem::getStaticClassInfo());
        OgreObject::destroyFactory(Holder::getStaticClassInfo());
        OgreObject::destroyFactory(BackSharer::getStaticClassInfo());
    }

    PropertySystem system;
    ObjectProperty pointer{0, sizeof(OgreObject*), 0, TOgreName("pointer"), "", TOgreName()};
    ObjectPtrProperty shared{0, sizeof(OgreObjectPtr), 0, TOgreName("shared"), "", TOgreName()};
};

TEST_F(ObjectProperties, ParsingCreatesAndDestroys)
{
    OgreObject* field = nullptr;
    pointer.fromString("ObjPropTestItem,sword", &field);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getName(), TOgreName("sword"));
    EXPECT_TRUE(field->isKindOf(Item::getStaticClassInfo()));

    pointer.fromString("ObjPropTestItem,,,shield", &field);
    EXPECT_EQ(field->getName(), TOgreName("shield")) << "a run of commas is one separator";
    EXPECT_EQ(g_events, std::vector<std::string>{"~sword"});

    pointer.fromString("ObjPropTestItem,a,b", &field);
    EXPECT_EQ(field, nullptr);
    pointer.fromString("NoSuchClass,a", &field);
    EXPECT_EQ(field, nullptr);
    EXPECT_EQ(g_events, (std::vector<std::string>{"~sword", "~shield"}));
}

TEST_F(ObjectProperties, TextIsTheClassAndItsSimpleValues)
{
    Item item(TOgreName("it"));
    item.label = TOgreName("Blade");
    item.visible = false;
    OgreObject* field = &item;
    EXPECT_EQ(pointer.toString(&field), "ObjPropTestItem,Blade,false") << "the Vector3 is no simple value";
    field = nullptr;
    EXPECT_EQ(pointer.toString(&field), "");
    Embedded plain;
    field = &plain;
    EXPECT_EQ(pointer.toString(&field), "ObjPropTestEmbedded") << "a class without properties";
}

TEST_F(ObjectProperties, SharedPointersShareOneObject)
{
    void* a = shared.createValue();
    void* b = shared.createValue();
    shared.fromString("ObjPropTestItem,one", a);
    shared.copyValue(a, b);
    EXPECT_EQ(static_cast<OgreObjectPtr*>(b)->getUseCount(), 2);
    EXPECT_EQ(shared.getObject(a), shared.getObject(b));
    EXPECT_EQ(static_cast<OgreObjectPtr*>(a)->getUseCount(), 2) << "getObject leaves the count alone";
    shared.destroyValue(a);
    EXPECT_TRUE(g_events.empty());
    shared.destroyValue(b);
    EXPECT_EQ(g_events, std::vector<std::string>{"~one"});

    OgreObjectPtr empty;
    EXPECT_EQ(shared.getObject(&empty), nullptr);
}

TEST_F(ObjectProperties, AnEmptyFieldWritesNothingAndLoadsEmpty)
{
    MemorySerialiser stream;
    OgreObject* none = nullptr;
    stream.writer().writeChunkBegin(ChunkId::PPTP, 1);
    pointer.save(&none, stream.writer());
    stream.writer().writeChunkEnd(ChunkId::PPTP);
    EXPECT_EQ(stream.bytes().size(), Ogre::Ext::StreamSerialiser::CHUNK_HEADER_SIZE);

    Ogre::Ext::StreamSerialiser& in = stream.reader();
    ASSERT_NE(in.readChunkBegin(ChunkId::PPTP, 1), nullptr);
    Item stale(TOgreName("stale"));
    OgreObject* field = &stale;
    pointer.load(&field, in);
    EXPECT_EQ(field, nullptr);
    in.readChunkEnd(ChunkId::PPTP);
}

TEST_F(ObjectProperties, AnObjectTravelsWithWhatItOwns)
{
    Item* parent = new Item(TOgreName("parent"));
    parent->child = new Item(TOgreName("child"));
    OgreObject* field = parent;
    MemorySerialiser stream;
    pointer.save(&field, stream.writer());
    OgreObject* loaded = nullptr;
    pointer.load(&loaded, stream.reader());
    ASSERT_NE(loaded, nullptr);
    Item* copy = Item::castFrom(loaded);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), TOgreName("parent"));
    ASSERT_NE(copy->child, nullptr);
    EXPECT_EQ(copy->child->getName(), TOgreName("child"));
    delete copy;
    delete parent;
}

// Shared objects load before the root: the caller still gets the root, and owns it alone.
TEST_F(ObjectProperties, GraphsWithSharedObjectsHandOutTheirRoot)
{
    for (bool throughHandle : {false, true})
    {
        MemorySerialiser stream;
        {
            Holder root(TOgreName("root"));
            OgreObjectPtr shared(new SharedItem(TOgreName("s")));
            if (throughHandle)
                root.held = shared;
            else
                root.child = new SharedItem(TOgreName("s"));
            OgreObject* field = &root;
            pointer.save(&field, stream.writer());
        }
        g_events.clear();
        OgreObject* loaded = nullptr;
        pointer.load(&loaded, stream.reader());
        Holder* root = Holder::castFrom(loaded);
        ASSERT_NE(root, nullptr) << throughHandle;
        EXPECT_EQ(root->getName(), TOgreName("root"));
        OgreObject* s = throughHandle ? root->held.get() : root->child;
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getName(), TOgreName("s"));
        if (throughHandle)
        {
            EXPECT_EQ(root->held.getUseCount(), 1) << "the stream's own handle went with it";
        }
        // Everything the caller owns goes; each object once.
        OgreObject::destroyObject(loaded);
        std::sort(g_events.begin(), g_events.end());
        EXPECT_EQ(g_events, (std::vector<std::string>{"postLoad root", "postLoad s", "~root", "~s"})) << throughHandle;
    }
}

TEST_F(ObjectProperties, EmbeddedObjectsResolveBeforeTheGraph)
{
    ObjectRefProperty<Embedded> property(0, sizeof(Embedded), 0, TOgreName("embedded"), "", TOgreName());
    Embedded value(TOgreName("inline"));
    value.level = 7;
    value.target = new Item(TOgreName("target"));
    value.target->back = &value;
    MemorySerialiser stream;
    property.save(&value, stream.writer());

    Embedded loaded;
    g_events.clear();
    property.load(&loaded, stream.reader());
    EXPECT_EQ(loaded.getName(), TOgreName("inline"));
    EXPECT_EQ(loaded.level, 7);
    ASSERT_NE(loaded.target, nullptr);
    EXPECT_EQ(loaded.target->getName(), TOgreName("target"));
    EXPECT_EQ(loaded.target->child, nullptr) << "an empty reference of the graph stays empty";
    EXPECT_EQ(loaded.target->back, &loaded) << "a reference back to the embedded object finds it";
    EXPECT_EQ(g_events, (std::vector<std::string>{"postLoad embedded", "postLoad target"}));
    EXPECT_TRUE(stream.atEnd()) << "load reads exactly what save wrote";
    delete loaded.target;
    delete value.target;
}

// The embedded object lives in its owner's memory: a file asking for a shared handle to it
// gets none, instead of a handle that would delete that memory.
TEST_F(ObjectProperties, AnEmbeddedObjectIsNeverHandedOutAsShared)
{
    EngineTest::CapturedEngineLog log;
    ObjectRefProperty<Embedded> property(0, sizeof(Embedded), 0, TOgreName("embedded"), "", TOgreName());
    Embedded value(TOgreName("inline"));
    auto* sharer = new BackSharer(TOgreName("sharer"));
    sharer->back = &value;
    value.target = sharer;
    MemorySerialiser stream;
    property.save(&value, stream.writer());

    Embedded loaded;
    property.load(&loaded, stream.reader());
    auto* target = BackSharer::castFrom(loaded.target);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->back, &loaded);
    EXPECT_TRUE(target->held.isNull());
    const auto lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const EngineTest::LoggedLine& line) {
        return line.text.find("owned outside the stream") != std::string::npos;
    }));
    delete loaded.target;
    delete value.target;
}

TEST_F(ObjectProperties, EmbeddedObjectCopiesAndText)
{
    ObjectRefProperty<Embedded> property(0, sizeof(Embedded), 0, TOgreName("embedded"), "", TOgreName());
    EXPECT_EQ(property.getType(), PT_Object);
    EXPECT_EQ(property.getSize(), sizeof(Embedded));
    Embedded source(TOgreName("source")), destination(TOgreName("destination"));
    source.level = 3;
    property.copyValue(&source, &destination);
    EXPECT_EQ(destination.getName(), TOgreName("source"));
    EXPECT_EQ(destination.level, 0) << "copyValue copies the name only";
    property.setValue(&destination, &source);
    EXPECT_EQ(destination.level, 3);
    EXPECT_EQ(property.getObject(&destination), &destination);

    property.fromString("ObjPropTestEmbedded,x", &destination);
    EXPECT_EQ(destination.getName(), TOgreName("source")) << "parsing changes nothing";
    EXPECT_EQ(property.toString(&destination), "ObjPropTestEmbedded");

    void* made = property.createValue();
    EXPECT_TRUE(static_cast<Embedded*>(made)->getName().isNone());
    property.destroyValue(made);
}
} // namespace
