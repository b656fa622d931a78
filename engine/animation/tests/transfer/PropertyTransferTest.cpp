#include "engine/animation/transfer/TPropertyTransferFactory.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/Vector3Property.h"

#include "object/ReflectionTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Ogre;

namespace TransferTestTypes
{
struct Key : PropertyTransfer
{
    OGRE_DECLARE_CLASS(Key)
    using PropertyTransfer::PropertyTransfer;
    float strength = 0.0f;
    Vector3 offset = Vector3::ZERO;
};
OGRE_IMPLEMENT_CLASS(Key, "TransferTestKey", &PropertyTransfer::msClassInfo);
} // namespace TransferTestTypes

namespace
{
using ReflectionTest::offsetOf;
using TransferTestTypes::Key;

struct TransferFixture : ::testing::Test
{
    TransferFixture()
    {
        system.registerPropertySet(new PropertySet(TOgreName("PropertyTransfer")));
        auto* set = new PropertySet(Key::getStaticClassInfo()->getName(), TOgreName("PropertyTransfer"));
        set->addProperty(new RealProperty(offsetOf(&Key::strength), 4, 0, TOgreName("Strength"), "", TOgreName(), nullptr));
        set->addProperty(new Vector3Property(offsetOf(&Key::offset), 12, 0, TOgreName("Offset"), "", TOgreName()));
        system.registerPropertySet(set);
        OgreObject::registerOgreFactory(Key::getStaticClassInfo(), new TPropertyTransferFactory<Key>);
    }
    ~TransferFixture() override { OgreObject::destroyFactory(Key::getStaticClassInfo()); }
    PropertySystem system;
};
} // namespace

TEST_F(TransferFixture, SavedAndLoadedKeepsNameAndValuesButNotTheTarget)
{
    Key key(TOgreName("shake"));
    key.strength = 2.5f;
    key.offset = Vector3(1, 2, 3);
    Key target;
    key.setTarget(&target);
    std::unique_ptr<Key> copy(Key::castFrom(key.clone()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(TOgreName("shake"), copy->getName());
    EXPECT_EQ(2.5f, copy->strength);
    EXPECT_EQ(Vector3(1, 2, 3), copy->offset);
    EXPECT_EQ(nullptr, copy->getTarget());
}

TEST_F(TransferFixture, TransferCopiesEveryValue)
{
    Key key;
    key.strength = -1.0f;
    key.offset = Vector3(4, 5, 6);
    Key other;
    key.transferTo(&other);
    EXPECT_EQ(-1.0f, other.strength);
    EXPECT_EQ(Vector3(4, 5, 6), other.offset);
    key.transferTo(nullptr);
}

TEST_F(TransferFixture, FactoryNamesTheTransfer)
{
    std::unique_ptr<OgreObject> made(OgreObject::createObject(TOgreName("TransferTestKey"), TOgreName("k")));
    ASSERT_TRUE(Key::castFrom(made.get()));
    EXPECT_EQ(TOgreName("k"), made->getName());
}
