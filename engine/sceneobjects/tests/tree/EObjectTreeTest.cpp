#include "EngineTestSupport.h"
#include "PropertyTestSupport.h"
#include "SceneObjectTestSupport.h"

#include "engine/core/property/PropertySystem.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"

#include <OgreException.h>
#include <gtest/gtest.h>

#include <cstring>

OGRE_IMPLEMENT_CLASS(SceneObjectTest::TestLeaf, "TestLeaf", &Ogre::EObject::msClassInfo);
OGRE_IMPLEMENT_CLASS(SceneObjectTest::TestGroup, "TestGroup", &SceneObjectTest::TestLeaf::msClassInfo);

using namespace SceneObjectTest;
using Ogre::EObject;
using Ogre::TOgreName;

namespace
{
// Little-endian bytes written by hand.
class Bytes
{
public:
    Bytes& u32(std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            data.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    Bytes& str(const std::string& s)
    {
        u32(static_cast<std::uint32_t>(s.size()));
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }
    std::vector<std::uint8_t> data;
};

std::vector<std::string> names(EObject* root)
{
    struct Collect : EObject::Visitor
    {
        std::vector<std::string> out;
        bool visit(EObject* object, int) override
        {
            out.push_back(object->getName().toString());
            return true;
        }
    } collect;
    root->accept(&collect);
    return collect.out;
}

class EObjectTreeTest : public ::testing::Test
{
protected:
    EObjectTreeTest() { EObject::definePropertySet(); }
    ~EObjectTreeTest() override
    {
        for (EObject* object : mOwned)
            delete object;
    }
    template <class T>
    T* own(const std::string& name, const std::string& key = "", std::int32_t priority = 0)
    {
        T* object = make<T>(name, key, priority);
        mOwned.push_back(object);
        return object;
    }

    EngineTest::CapturedEngineLog mLog;
    Ogre::PropertySystem mProperties;
    TestFactories mFactories;
    std::vector<EObject*> mOwned;
};

TEST_F(EObjectTreeTest, RecordHoldsGroupsByPriorityAndLeavesOutRuntimeMembers)
{
    auto* root = own<TestGroup>("root");
    auto* two = own<TestLeaf>("two", "K", 2);
    auto* minus = own<TestLeaf>("minus", "K", -1);
    auto* one = own<TestLeaf>("one", "K", 1);
    auto* runtime = own<TestLeaf>("runtime");
    root->addChild(two);
    root->addChild(minus);
    root->addChild(one);
    runtime->setExclusiveKey(EObject::groupKey());
    root->addChild(runtime);
    EXPECT_EQ(root->getChildCount(), 4u);

    // Unsigned priorities: -1 comes after 2.
    std::vector<std::string> walked = names(root);
    walked.erase(std::remove(walked.begin(), walked.end(), "runtime"), walked.end());
    EXPECT_EQ(walked, (std::vector<std::string>{"root", "one", "two", "minus"}));

    PropertyTest::MemorySerialiser memory;
    Ogre::Stream stream(memory.writer());
    EXPECT_TRUE(root->addToStream(stream, 1));
    EXPECT_EQ(stream.getObjectKey(runtime), 0u);
    ASSERT_TRUE(root->save(stream));
    Bytes expected;
    expected.u32(stream.getObjectKey(root)).str("root").str("").u32(0);
    expected.u32(1).str("K").u32(3);
    expected.u32(1).u32(1).u32(stream.getObjectKey(one));
    expected.u32(2).u32(1).u32(stream.getObjectKey(two));
    expected.u32(0xFFFFFFFFu).u32(1).u32(stream.getObjectKey(minus));
    EXPECT_EQ(memory.bytes(), expected.data);
}

TEST_F(EObjectTreeTest, ClonedTreeKeepsFilingAndLacksRuntimeMembers)
{
    auto* root = own<TestGroup>("root");
    auto* inner = own<TestGroup>("inner", "K", 2);
    auto* first = own<TestLeaf>("first", "K", 2);
    auto* deep = own<TestLeaf>("deep", "L", 7);
    auto* runtime = own<TestLeaf>("runtime");
    root->addChild(inner);
    root->addChild(first);
    inner->addChild(deep);
    runtime->setExclusiveKey(EObject::groupKey());
    root->addChild(runtime);

    Ogre::OgreObject* copy = root->clone();
    auto* loaded = EObject::castFrom(copy);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(names(loaded), (std::vector<std::string>{"root", "inner", "deep", "first"}));
    EXPECT_EQ(loaded->getChildCount(), 2u);
    const auto& group = loaded->getChildren().at(TOgreName("K")).at(2);
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group.back()->getName().toString(), "first");
    EXPECT_EQ(group.front()->getChildren().at(TOgreName("L")).at(7).front()->getExclusivePriority(), 7);
    // The copy's objects are the caller's.
    struct Gather : EObject::Visitor
    {
        std::vector<EObject*> all;
        bool visit(EObject* object, int) override
        {
            all.push_back(object);
            return true;
        }
    } gather;
    loaded->accept(&gather);
    mOwned.insert(mOwned.end(), gather.all.begin(), gather.all.end());
}

TEST_F(EObjectTreeTest, EmptiedGroupIsSavedWithZeroCounts)
{
    auto* root = own<TestGroup>("root");
    auto* child = own<TestLeaf>("child", "K", 3);
    root->addChild(child);
    root->removeChild(child);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_TRUE(child->getFiledKey().isNone());

    PropertyTest::MemorySerialiser memory;
    Ogre::Stream stream(memory.writer());
    root->addToStream(stream, 1);
    root->save(stream);
    Bytes expected;
    expected.u32(1).str("root").str("").u32(0).u32(1).str("K").u32(1).u32(3).u32(0);
    EXPECT_EQ(memory.bytes(), expected.data);
}

TEST_F(EObjectTreeTest, AddingToStreamTwiceOnlyUpdatesTheFlag)
{
    auto* root = own<TestGroup>("root");
    auto* child = own<TestLeaf>("child");
    root->addChild(child);
    PropertyTest::MemorySerialiser memory;
    Ogre::Stream stream(memory.writer());
    ASSERT_TRUE(root->addToStream(stream, 1));
    ASSERT_TRUE(stream.removeObject(child, true));
    EXPECT_FALSE(root->addToStream(stream, 0));
    EXPECT_EQ(stream.getObjectKey(child), 0u);
    EXPECT_EQ(stream.getBag().at(stream.getObjectIndex(root)).include, 0);
}

TEST_F(EObjectTreeTest, AddChildRefusesParentedChildrenAndLeaves)
{
    auto* root = own<TestGroup>("root");
    auto* other = own<TestGroup>("other");
    auto* child = own<TestLeaf>("child");
    auto* leaf = own<TestLeaf>("leaf");
    root->addChild(child);

    for (EObject* parent : {static_cast<EObject*>(root), static_cast<EObject*>(other)})
    {
        try
        {
            parent->addChild(child);
            ADD_FAILURE() << "no exception";
        }
        catch (const Ogre::ItemIdentityException& error)
        {
            EXPECT_EQ(error.getDescription(), "child已经是其他的子");
        }
    }
    auto* orphan = own<TestLeaf>("orphan");
    try
    {
        leaf->addChild(orphan);
        ADD_FAILURE() << "no exception";
    }
    catch (const Ogre::InvalidStateException& error)
    {
        EXPECT_EQ(error.getDescription(), "不能向此物件中添加child");
    }
    EXPECT_EQ(orphan->getParent(), nullptr);
    EXPECT_EQ(root->getChildCount(), 1u);
}

TEST_F(EObjectTreeTest, WritingThePriorityRefilesAFiledChildOnly)
{
    auto* root = own<TestGroup>("root");
    auto* a = own<TestLeaf>("a", "K", 1);
    auto* b = own<TestLeaf>("b", "K", 2);
    auto* c = own<TestLeaf>("c", "K", 1);
    for (EObject* child : {a, b, c})
        root->addChild(child);
    ASSERT_TRUE(b->setPropertyByPath("ExclusivePriority", "1"));
    const auto& list = root->getChildren().at(TOgreName("K")).at(1);
    EXPECT_EQ(std::vector<EObject*>(list.begin(), list.end()), (std::vector<EObject*>{a, c, b}));
    EXPECT_TRUE(root->getChildren().at(TOgreName("K")).at(2).empty());

    ASSERT_TRUE(c->setPropertyByPath("ExclusiveKey", "M"));
    EXPECT_EQ(root->getChildren().at(TOgreName("M")).at(1).front(), c);

    auto* alone = own<TestLeaf>("alone");
    ASSERT_TRUE(alone->setPropertyByPath("ExclusivePriority", "5"));
    EXPECT_EQ(alone->getExclusivePriority(), 5);
    EXPECT_EQ(alone->getFiledPriority(), 0u);
    EXPECT_EQ(alone->getParent(), nullptr);
}

TEST_F(EObjectTreeTest, ListenerUnlinkingItselfAndStoppingVisitor)
{
    auto* object = own<TestGroup>("object");
    struct Counting : EObject::Listener
    {
        EObject* owner = nullptr;
        bool leave = false;
        int heard = 0;
        void onObjectLoaded(Ogre::IEObject*) override
        {
            ++heard;
            if (leave)
                owner->removeListener(this);
        }
    } first, second, third;
    first.owner = second.owner = third.owner = object;
    second.leave = true;
    for (auto* listener : {&first, &second, &third, &first})
        object->addListener(listener);
    object->notifyListeners([object](EObject::Listener* l) { l->onObjectLoaded(object); });
    object->notifyListeners([object](EObject::Listener* l) { l->onObjectLoaded(object); });
    EXPECT_EQ(first.heard, 2);
    EXPECT_EQ(second.heard, 1);
    EXPECT_EQ(third.heard, 2);
    EXPECT_FALSE(object->testFlag(EObject::NotifyingListeners));

    auto* a = own<TestGroup>("a");
    auto* b = own<TestLeaf>("b");
    auto* c = own<TestLeaf>("c");
    object->addChild(a);
    object->addChild(b);
    a->addChild(c);
    struct StopAt : EObject::Visitor
    {
        std::vector<std::string> seen;
        bool visit(EObject* o, int) override
        {
            seen.push_back(o->getName().toString());
            return o->getName().toString() != "c";
        }
    } stop;
    EXPECT_FALSE(object->accept(&stop));
    EXPECT_EQ(stop.seen, (std::vector<std::string>{"object", "a", "c"}));
    EXPECT_TRUE(object->hasFlagInTree(EObject::Template, true));
    c->setFlag(EObject::Enabled, false);
    EXPECT_TRUE(object->hasFlagInTree(EObject::Enabled, false));
    object->setFlagInTree(EObject::Enabled, true);
    EXPECT_FALSE(object->hasFlagInTree(EObject::Enabled, false));
}

// Records written by hand, loaded one by one: references that would break the tree.
struct BadReferences
{
    const char* name;
    std::vector<std::vector<std::uint32_t>> children; // per object (keys 1..n), references
    std::vector<int> expectedParent;                  // index of each object's parent, -1 none
    bool logged;
};

TEST_F(EObjectTreeTest, RecordReaderSkipsReferencesThatBreakTheTree)
{
    const BadReferences cases[] = {
        {"self", {{1}}, {-1}, true},
        {"cycle", {{2}, {1}}, {-1, 0}, true},
        {"filed twice", {{3}, {3}, {}}, {-1, -1, 0}, true},
        {"unknown key", {{9, 2}, {}}, {-1, 0}, false},
    };
    for (const BadReferences& row : cases)
    {
        SCOPED_TRACE(row.name);
        PropertyTest::MemorySerialiser memory;
        Ogre::Ext::StreamSerialiser& writer = memory.writer();
        for (std::size_t i = 0; i < row.children.size(); ++i)
        {
            Bytes record;
            record.u32(static_cast<std::uint32_t>(i + 1)).str("o" + std::to_string(i)).str("").u32(0);
            record.u32(1).str("").u32(1).u32(0).u32(static_cast<std::uint32_t>(row.children[i].size()));
            for (std::uint32_t key : row.children[i])
                record.u32(key);
            writer.writeData(record.data.data(), 1, record.data.size());
        }
        Ogre::Stream stream(memory.reader());
        std::vector<TestGroup*> objects;
        std::vector<Ogre::Linker*> linkers;
        for (std::size_t i = 0; i < row.children.size(); ++i)
        {
            objects.push_back(own<TestGroup>("x"));
            linkers.push_back(new Ogre::Linker(objects.back()));
            ASSERT_TRUE(objects.back()->load(stream, linkers.back()));
        }
        const std::size_t before = mLog.lines().size();
        for (std::size_t i = 0; i < objects.size(); ++i)
            objects[i]->postLoad(stream, linkers[i]);
        for (std::size_t i = 0; i < objects.size(); ++i)
            EXPECT_EQ(objects[i]->getParent(),
                      row.expectedParent[i] < 0 ? nullptr : objects[static_cast<std::size_t>(row.expectedParent[i])])
                << i;
        EXPECT_EQ(mLog.lines().size() > before, row.logged);
        for (TestGroup* object : objects)
            if (EObject* parent = object->getParent())
                parent->removeChild(object);
    }
}

TEST_F(EObjectTreeTest, RecordReaderRefusesCountsBeyondTheData)
{
    const std::vector<std::uint32_t> tails[] = {
        {0xFFFFFFFFu},                   // groups
        {1, 0, 0x40000000u},             // entries of a group with an empty key
        {1, 0, 1, 5, 0x20000000u, 1, 2}, // children of an entry
    };
    for (const auto& tail : tails)
    {
        PropertyTest::MemorySerialiser memory;
        Bytes record;
        record.u32(1).str("o").str("").u32(0);
        for (std::uint32_t v : tail)
            record.u32(v);
        memory.writer().writeData(record.data.data(), 1, record.data.size());
        Ogre::Stream stream(memory.reader());
        auto* object = own<TestGroup>("x");
        auto* linker = new Ogre::Linker(object);
        EXPECT_THROW(object->load(stream, linker), Ogre::Exception);
        EXPECT_LT(linker->getReferences().size(), 8u);
    }
}
} // namespace
