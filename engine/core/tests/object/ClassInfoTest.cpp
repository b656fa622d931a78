#include "engine/core/archive/Archive.h"
#include "engine/core/object/ClassInfo.h"
#include "engine/core/object/ExternalClassInfo.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/package/NetArchive.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/EncodeDataStream.h"
#include "engine/core/stream/MemoryDataStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Ogre::ClassInfo;
using Ogre::ClassRegistration;
using Ogre::TOgreName;

namespace
{
// Records of this file, registered from one table by a static initialiser; the child
// registers before its parent, as classes of another library may.
ClassInfo s_lateParent;
ClassInfo s_earlyChild;
ClassInfo s_secondChild;
const ClassRegistration s_table[] = {
    {&s_earlyChild, "StaticTestEarlyChild", &s_lateParent},
    {&s_lateParent, "StaticTestLateParent", &Ogre::OgreObject::msClassInfo},
    {&s_secondChild, "StaticTestSecondChild", &s_lateParent},
};
const bool s_registered = (ClassInfo::registerClasses(s_table), true);

std::vector<std::string> childNames(const ClassInfo& parent)
{
    std::vector<std::string> names;
    for (const ClassInfo* child = parent.getFirstChild(); child; child = child->getNextSibling())
        names.push_back(child->getName().toString());
    return names;
}

// Resets the shared counter after a test that moves it.
struct CounterGuard
{
    std::uint16_t saved = ClassInfo::msNextClassId;
    ~CounterGuard() { ClassInfo::msNextClassId = saved; }
};

} // namespace

namespace ClassInfoTestTypes
{
// A class template whose instances are reflected classes of their own: the header part
// declares each instance's record, one source file defines it.
template <class T>
struct TestTrack : Ogre::OgreObject
{
    OGRE_DECLARE_CLASS(TestTrack)
};
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(TestTrack<int>);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(TestTrack<float>);

OGRE_DEFINE_TEMPLATE_CLASS_RECORD(TestTrack<int>);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(TestTrack<float>);
} // namespace ClassInfoTestTypes

namespace
{
using ClassInfoTestTypes::TestTrack;

const ClassRegistration s_trackTable[] = {
    {&TestTrack<int>::msClassInfo, "TestTrack<int>", &Ogre::OgreObject::msClassInfo},
    {&TestTrack<float>::msClassInfo, "TestTrack<float>", &Ogre::OgreObject::msClassInfo},
};
const bool s_tracksRegistered = (ClassInfo::registerClasses(s_trackTable), true);

TEST(ClassInfo, ChildRegisteredBeforeItsParentStaysLinked)
{
    ASSERT_TRUE(s_registered);
    EXPECT_EQ(s_earlyChild.getParent(), &s_lateParent);
    EXPECT_EQ(childNames(s_lateParent), (std::vector<std::string>{"StaticTestSecondChild", "StaticTestEarlyChild"}));
    EXPECT_TRUE(s_earlyChild.isDerivedFrom(Ogre::OgreObject::getStaticClassInfo()));
    EXPECT_EQ(s_earlyChild.getSelf(), &s_earlyChild);
    EXPECT_EQ(ClassInfo::findByName(TOgreName("StaticTestEarlyChild")), &s_earlyChild);
}

TEST(ClassInfo, RootHasNoParentAndEveryRecordReachesIt)
{
    const ClassInfo* root = Ogre::OgreObject::getStaticClassInfo();
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(root->getName().toString(), "OgreObject");
    EXPECT_EQ(root->getNextSibling(), nullptr);

    ClassInfo::NameSet all;
    root->collectSubclasses(all, 0);
    EXPECT_GT(all.size(), 10u);
    for (const TOgreName& name : all)
    {
        const ClassInfo* record = ClassInfo::findByName(name);
        ASSERT_NE(record, nullptr) << name.toString();
        EXPECT_TRUE(record->isDerivedFrom(root)) << name.toString();
    }
}

TEST(ClassInfo, RuntimeRecordsAreListedNewestFirstAndShareTheCounter)
{
    CounterGuard counter;
    ClassInfo root(TOgreName("RuntimeTestRoot"), nullptr);
    ClassInfo::msNextClassId = 65534;
    ClassInfo a(TOgreName("RuntimeTestA"), &root);
    ClassInfo b(TOgreName("RuntimeTestB"), &root);
    ClassInfo c(TOgreName("RuntimeTestC"), &root);
    // The 16-bit counter wraps after 65535.
    EXPECT_EQ(a.getClassId(), 65534);
    EXPECT_EQ(b.getClassId(), 65535);
    EXPECT_EQ(c.getClassId(), 0);
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"RuntimeTestC", "RuntimeTestB", "RuntimeTestA"}));

    b.unlink();
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"RuntimeTestC", "RuntimeTestA"}));
    EXPECT_EQ(b.getParent(), nullptr);
    root.unlink(); // has children: refused
    c.unlink();
    a.unlink();
    EXPECT_EQ(root.getFirstChild(), nullptr);
}

TEST(ClassInfo, TrailingNumberBecomesTheInstanceNumber)
{
    ClassInfo affector2;
    ClassInfo affector;
    ClassInfo::registerClass(affector2, "ColourFaderAffectorTest2", 24, nullptr);
    ClassInfo::registerClass(affector, "ColourFaderAffectorTest", 23, nullptr);
    EXPECT_EQ(affector2.getName().getNumber(), 2);
    EXPECT_STREQ(affector2.getName().c_str(), "ColourFaderAffectorTest");
    EXPECT_EQ(affector2.getName().toString(), "ColourFaderAffectorTest2");
    EXPECT_NE(affector2.getName(), affector.getName());
}

TEST(ClassInfo, FindByNameKeepsTheLastRecordVisited)
{
    ClassInfo first(TOgreName("DuplicateTestName"), &Ogre::OgreObject::msClassInfo);
    ClassInfo holder(TOgreName("DuplicateTestHolder"), &Ogre::OgreObject::msClassInfo);
    ClassInfo second(TOgreName("DuplicateTestName"), &holder);
    // Root's children newest first: holder (and its child) is visited before first.
    EXPECT_EQ(ClassInfo::findByName(TOgreName("DuplicateTestName")), &first);
    EXPECT_EQ(ClassInfo::findByName(TOgreName("NoSuchClassTestName")), nullptr);
    second.unlink();
    holder.unlink();
    first.unlink();
}

TEST(ClassInfo, EngineBaseRecordsFormTheirTree)
{
    const ClassInfo* dynamicStream = ClassInfo::findByName(TOgreName("DynamicMemoryDataStream"));
    ASSERT_EQ(dynamicStream, Ogre::DynamicMemoryDataStream::getStaticClassInfo());
    EXPECT_TRUE(dynamicStream->isDerivedFrom(Ogre::Ext::MemoryDataStream::getStaticClassInfo()));
    EXPECT_TRUE(dynamicStream->isDerivedFrom(Ogre::Ext::DataStream::getStaticClassInfo()));
    EXPECT_FALSE(Ogre::EncodeDataStream::getStaticClassInfo()->isDerivedFrom(
        Ogre::Ext::MemoryDataStream::getStaticClassInfo()));
    EXPECT_EQ(childNames(*Ogre::Ext::DataStream::getStaticClassInfo()),
              (std::vector<std::string>{"EncodeDataStream", "BigFileHandleDataStream", "FileHandleDataStream",
                                        "FileStreamDataStream", "MemoryDataStream"}));
    EXPECT_EQ(childNames(*Ogre::Ext::Archive::getStaticClassInfo()),
              (std::vector<std::string>{"NetArchiveBase", "FilePackageArchiveBase", "FileSystemArchive"}));
    EXPECT_TRUE(Ogre::NetArchive::getStaticClassInfo()->isDerivedFrom(Ogre::Ext::Archive::getStaticClassInfo()));
    // The layer's direct subclasses of OgreObject, newest first (tests add their own).
    const std::vector<std::string> layer{"DynamicObjectTemplate", "Archive", "DataStream", "NodeGraph", "ComputeNode"};
    std::vector<std::string> seen;
    for (const std::string& name : childNames(Ogre::OgreObject::msClassInfo))
        if (std::find(layer.begin(), layer.end(), name) != layer.end())
            seen.push_back(name);
    EXPECT_EQ(seen, layer);
}

TEST(ClassInfo, TemplateInstancesHaveOneRecordEach)
{
    ASSERT_TRUE(s_tracksRegistered);
    EXPECT_NE(TestTrack<int>::getStaticClassInfo(), TestTrack<float>::getStaticClassInfo());
    EXPECT_EQ(ClassInfo::findByName(TOgreName("TestTrack<float>")), TestTrack<float>::getStaticClassInfo());
    TestTrack<int> track;
    EXPECT_EQ(track.getClassInfo()->getName().toString(), "TestTrack<int>");
    EXPECT_EQ(TestTrack<float>::castFrom(&track), nullptr);
}

// Foreign classes: not derived from OgreObject.
struct ForeignBase
{
    virtual ~ForeignBase() = default;
};
struct ForeignDerived : ForeignBase
{
};
struct ForeignUnbound : ForeignBase
{
};

TEST(ExternalClassInfo, ForeignObjectsFindTheirRecordByDynamicType)
{
    ClassInfo baseRecord(TOgreName("ForeignTestBase"), &Ogre::OgreObject::msClassInfo);
    ClassInfo derivedRecord(TOgreName("ForeignTestDerived"), &baseRecord);
    Ogre::ExternalClassInfo::bind(typeid(ForeignBase), &baseRecord);
    Ogre::ExternalClassInfo::bind(typeid(ForeignDerived), &derivedRecord);

    ForeignDerived derived;
    ForeignUnbound unbound;
    const ForeignBase& seenAsBase = derived;
    EXPECT_EQ(Ogre::ExternalClassInfo::of(seenAsBase), &derivedRecord);
    // A subclass without a record of its own answers the record of the type it is known as.
    EXPECT_EQ(Ogre::ExternalClassInfo::of<ForeignBase>(unbound), &baseRecord);
    EXPECT_EQ(Ogre::ExternalClassInfo::find(typeid(ForeignUnbound)), nullptr);

    Ogre::ExternalClassInfo::unbind(typeid(ForeignDerived));
    Ogre::ExternalClassInfo::unbind(typeid(ForeignBase));
    EXPECT_EQ(Ogre::ExternalClassInfo::of(seenAsBase), nullptr);
    derivedRecord.unlink();
    baseRecord.unlink();
}
} // namespace
