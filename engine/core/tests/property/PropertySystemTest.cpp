#include "engine/core/memory/EngineMemory.h"
#include "engine/core/property/IPropertyNotifier.h"
#include "engine/core/property/PropertyEnumTable.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"

#include "../object/ReflectionTestSupport.h"

#include <OgreException.h>

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

using Ogre::PropertySet;
using Ogre::PropertySystem;
using Ogre::TOgreName;
using ReflectionTest::IntTestProperty;

namespace
{
std::vector<std::string> names(const Ogre::Property::PropertyList& list)
{
    std::vector<std::string> out;
    for (const Ogre::Property* property : list)
        out.push_back(property->getName().toString());
    return out;
}

// Base <- Middle <- Leaf, with "shared" registered by Base and Leaf.
class PropertySets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        base = new PropertySet(TOgreName("PsTestBase"));
        base->addProperty(new IntTestProperty(0, "deep"));
        base->addProperty(new IntTestProperty(4, "shared"));
        base->addProperty(new IntTestProperty(8, "secret", Ogre::Property::PF_HIDDEN));
        middle = new PropertySet(TOgreName("PsTestMiddle"), TOgreName("PsTestBase"));
        middle->addProperty(new IntTestProperty(12, "mid"));
        leaf = new PropertySet(TOgreName("PsTestLeaf"), TOgreName("PsTestMiddle"));
        leaf->addProperty(new IntTestProperty(16, "shared"));
        leaf->addProperty(new IntTestProperty(20, "own"));
        system.registerPropertySet(base);
        system.registerPropertySet(middle);
        system.registerPropertySet(leaf);
    }

    PropertySystem system;
    PropertySet* base = nullptr;
    PropertySet* middle = nullptr;
    PropertySet* leaf = nullptr;
};

TEST_F(PropertySets, FindPropertyWalksTheBaseClasses)
{
    Ogre::Property* deep = leaf->findProperty(TOgreName("deep"));
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->getOwner(), base);
    EXPECT_EQ(leaf->findProperty(TOgreName("SHARED"))->getOwner(), leaf);
    EXPECT_EQ(leaf->findOwnProperty(TOgreName("deep")), nullptr);
    EXPECT_EQ(leaf->findProperty(TOgreName("absent")), nullptr);

    // A base name that has no set ends the search.
    PropertySet orphan(TOgreName("PsTestOrphan"), TOgreName("PsTestNoSuchBase"));
    EXPECT_EQ(orphan.findProperty(TOgreName("deep")), nullptr);
}

TEST_F(PropertySets, GetPropertiesListsOwnThenBases)
{
    Ogre::Property::PropertyList all;
    system.getProperties(TOgreName("PsTestLeaf"), true, all);
    // Hidden properties are left out; a name both classes register occurs twice.
    EXPECT_EQ(names(all), (std::vector<std::string>{"shared", "own", "mid", "deep", "shared"}));

    Ogre::Property::PropertyList own;
    system.getProperties(TOgreName("PsTestLeaf"), false, own);
    EXPECT_EQ(names(own), (std::vector<std::string>{"shared", "own"}));

    Ogre::Property::PropertyList none;
    system.getProperties(TOgreName("PsTestUnregistered"), true, none);
    EXPECT_TRUE(none.empty());
}

TEST_F(PropertySets, DuplicateRegistrationThrowsAndKeepsTheFirst)
{
    PropertySet second(TOgreName("PsTestMiddle"));
    try
    {
        system.registerPropertySet(&second);
        FAIL() << "no exception";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ(e.getDescription(), "重复的类型PsTestMiddle");
        EXPECT_EQ(e.getSource(), "PropertySystem::registerPropertySet");
    }
    EXPECT_EQ(system.getPropertySet(TOgreName("PsTestMiddle")), middle);

    system.unregisterPropertySet(TOgreName("PsTestMiddle"));
    EXPECT_EQ(system.getPropertySet(TOgreName("PsTestMiddle")), nullptr);
    auto* again = new PropertySet(TOgreName("PsTestMiddle"));
    system.registerPropertySet(again);
    EXPECT_EQ(system.getPropertySet(TOgreName("PsTestMiddle")), again);
}

TEST_F(PropertySets, SetEditingDoesNotDeleteProperties)
{
    Ogre::Property* own = leaf->findOwnProperty(TOgreName("own"));
    leaf->removeProperty(own);
    EXPECT_EQ(leaf->size(), 1u);
    EXPECT_EQ(leaf->getProperty(1), nullptr);
    leaf->addProperty(own);
    leaf->removeProperty(TOgreName("shared"));
    EXPECT_EQ(names(leaf->getProperties()), (std::vector<std::string>{"own"}));
    Ogre::Property* removed = base->findOwnProperty(TOgreName("shared"));
    base->removeProperty(removed);
    delete removed;
}

TEST(PropertySystem, AccessorFollowsTheInstance)
{
    EXPECT_EQ(PropertySystem::getSingletonPtr(), nullptr);
    {
        PropertySystem system;
        EXPECT_EQ(PropertySystem::getSingletonPtr(), &system);
    }
    EXPECT_EQ(PropertySystem::getSingletonPtr(), nullptr);
}

// A struct property: the notifier of its members is the struct property itself.
class StructTestProperty : public IntTestProperty, public Ogre::IPropertyNotifier
{
public:
    StructTestProperty(std::int32_t offset, const char* name, Ogre::IPropertyNotifier* notifier, int* deleted)
        : IntTestProperty(offset, name, 0, notifier)
        , m_deleted(deleted)
    {
    }
    ~StructTestProperty() override { ++*m_deleted; }
    void attach(Ogre::Property* member) { addSubProperty(member); }
    void propertyChanged(Ogre::OgreObject*, Ogre::Property*) override {}

private:
    int* m_deleted;
};

struct NullNotifier : Ogre::IPropertyNotifier
{
    void propertyChanged(Ogre::OgreObject*, Ogre::Property*) override {}
};

TEST(Property, NestedOffsetsAndOwnership)
{
    int deleted = 0;
    void* notifierMemory = Ogre::engineMalloc(sizeof(NullNotifier));
    auto* outer = new StructTestProperty(100, "outer", ::new (notifierMemory) NullNotifier, &deleted);
    auto* middle = new StructTestProperty(20, "middle", outer, &deleted);
    auto* inner = new IntTestProperty(3, "inner", 0, middle);
    outer->attach(middle);
    middle->attach(inner);
    EXPECT_EQ(inner->getOffset(), 123);
    EXPECT_EQ(inner->getOwnOffset(), 3);
    EXPECT_EQ(inner->getParent(), middle);
    char object[200] = {};
    EXPECT_EQ(inner->getFieldAddress(object), object + 3);

    // The outer notifier is released once; members' notifiers (their struct) are not.
    delete outer;
    EXPECT_EQ(deleted, 2);
}

TEST(Property, ValueBuffersAndCopies)
{
    IntTestProperty property(0, "v");
    void* value = property.createValue();
    ASSERT_NE(value, nullptr);
    std::int32_t field = 42;
    property.getValue(&field, value);
    EXPECT_EQ(*static_cast<std::int32_t*>(value), 42);
    std::int32_t other = 0;
    property.setValue(&other, value);
    EXPECT_EQ(other, 42);
    std::int32_t copy = 0;
    property.copyValue(&field, &copy);
    EXPECT_EQ(copy, 42);
    property.destroyValue(value);
    property.destroyValue(nullptr);

    property.addDependency(&property);
    property.addDependency(&property);
    EXPECT_EQ(property.getDependencies().size(), 2u);
    EXPECT_TRUE(property.getDescription().empty());
}

TEST(PropertyEnumTable, FirstMatchWinsBothWays)
{
    Ogre::PropertyEnumTable table;
    table.add("Top", 0);
    table.add("Centre", 1);
    table.add("Middle", 1);
    table.add("Top", 2);
    std::int32_t value = -1;
    EXPECT_TRUE(table.findValue("Top", value));
    EXPECT_EQ(value, 0);
    ASSERT_NE(table.findName(1), nullptr);
    EXPECT_EQ(*table.findName(1), "Centre");
    EXPECT_FALSE(table.findValue("Bottom", value));
    EXPECT_EQ(table.findName(7), nullptr);
}
} // namespace
