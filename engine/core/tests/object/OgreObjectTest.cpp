#include "engine/core/object/ObjectFactory.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/object/TObjectFactory.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"

#include "../EngineTestSupport.h"

#include <OgreException.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

using Ogre::OgreObject;
using Ogre::TOgreName;

namespace ObjectTestTypes
{
struct Animal : OgreObject
{
    OGRE_DECLARE_CLASS(Animal)
    using OgreObject::OgreObject;
};
struct Dog : Animal
{
    OGRE_DECLARE_CLASS(Dog)
    using Animal::Animal;
    static int destroyed;
    ~Dog() override { ++destroyed; }
};
int Dog::destroyed = 0;
struct Puppy : Dog
{
    OGRE_DECLARE_CLASS(Puppy)
    using Dog::Dog;
};
struct Cat : Animal
{
    OGRE_DECLARE_CLASS(Cat)
    using Animal::Animal;
};
// A load that fails after the object has recorded itself.
struct Broken : OgreObject
{
    OGRE_DECLARE_CLASS(Broken)
    using OgreObject::OgreObject;
    static int destroyed;
    ~Broken() override { ++destroyed; }
    bool load(Ogre::Stream& stream, Ogre::Linker* linker) override
    {
        OgreObject::load(stream, linker);
        return false;
    }
};
int Broken::destroyed = 0;
struct Throwing : OgreObject
{
    OGRE_DECLARE_CLASS(Throwing)
    explicit Throwing(const TOgreName&) { throw std::runtime_error("no"); }
};

OGRE_IMPLEMENT_CLASS(Animal, "TestAnimal", &OgreObject::msClassInfo);
OGRE_IMPLEMENT_CLASS(Dog, "TestDog", &Animal::msClassInfo);
OGRE_IMPLEMENT_CLASS(Puppy, "TestPuppy", &Dog::msClassInfo);
OGRE_IMPLEMENT_CLASS(Cat, "TestCat", &Animal::msClassInfo);
OGRE_IMPLEMENT_CLASS(Broken, "TestBroken", &OgreObject::msClassInfo);
OGRE_IMPLEMENT_CLASS(Throwing, "TestThrowing", &OgreObject::msClassInfo);
} // namespace ObjectTestTypes

namespace
{
using namespace ObjectTestTypes;

TEST(OgreObject, KindsAndCasts)
{
    Dog dog;
    Puppy puppy;
    Animal animal;
    struct Case
    {
        OgreObject* object;
        const Ogre::ClassInfo* info;
        bool kind;
    };
    const Case cases[] = {
        {&dog, Dog::getStaticClassInfo(), true},      {&dog, Animal::getStaticClassInfo(), true},
        {&dog, OgreObject::getStaticClassInfo(), true}, {&dog, Cat::getStaticClassInfo(), false},
        {&puppy, Dog::getStaticClassInfo(), true},    {&animal, Dog::getStaticClassInfo(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.object->isKindOf(c.info), c.kind) << c.info->getName().toString();

    EXPECT_EQ(Dog::castFrom(static_cast<OgreObject*>(&puppy)), &puppy);
    EXPECT_EQ(Animal::castFrom(static_cast<OgreObject*>(&dog)), &dog);
    EXPECT_EQ(Cat::castFrom(static_cast<OgreObject*>(&dog)), nullptr);
    EXPECT_EQ(Dog::castFrom(static_cast<OgreObject*>(&animal)), nullptr);
    EXPECT_EQ(Dog::castFrom(static_cast<OgreObject*>(nullptr)), nullptr);
    const OgreObject* constDog = &dog;
    EXPECT_EQ(Dog::castFrom(constDog), &dog);
}

class CountingFactory : public Ogre::TObjectFactory<Dog>
{
public:
    explicit CountingFactory(int* deleted = nullptr) : m_deleted(deleted) {}
    ~CountingFactory() override
    {
        if (m_deleted)
            ++*m_deleted;
    }
    OgreObject* createInstance(const TOgreName& name) override
    {
        ++created;
        return Ogre::TObjectFactory<Dog>::createInstance(name);
    }
    int created = 0;

private:
    int* m_deleted;
};

int countLines(EngineTest::CapturedEngineLog& log, const std::string& text)
{
    auto lines = log.lines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const EngineTest::LoggedLine& l) { return l.text == text; }));
}

TEST(ObjectFactoryRegistry, SecondRegistrationWinsAndIsLoggedAgain)
{
    EngineTest::CapturedEngineLog log;
    CountingFactory first;
    CountingFactory second;
    OgreObject::registerOgreFactory(Dog::getStaticClassInfo(), &first);
    OgreObject::registerOgreFactory(TOgreName("TestDog"), &second);
    EXPECT_EQ(countLines(log, "registerOgreFactory TestDog"), 2);

    // Class names match without regard to case.
    OgreObject* made = OgreObject::createObject(TOgreName("TESTDOG"), TOgreName("Rex"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(second.created, 1);
    EXPECT_EQ(first.created, 0);
    EXPECT_EQ(made->getName().toString(), "Rex");
    EXPECT_EQ(made->getClassInfo(), Dog::getStaticClassInfo());

    int destroyedBefore = Dog::destroyed;
    EXPECT_TRUE(OgreObject::destroyObject(made));
    EXPECT_EQ(Dog::destroyed, destroyedBefore + 1);
    EXPECT_EQ(OgreObject::unregisterOgreFactory(Dog::getStaticClassInfo()), 1u);
    EXPECT_FALSE(OgreObject::hasFactory(TOgreName("TestDog")));
}

TEST(ObjectFactoryRegistry, MissingFactories)
{
    EngineTest::CapturedEngineLog log;
    EXPECT_EQ(OgreObject::unregisterOgreFactory(TOgreName("TestNeverRegistered")), 0u);
    EXPECT_EQ(countLines(log, "unregisterOgreFactory TestNeverRegistered"), 1);
    EXPECT_EQ(OgreObject::createObject(TOgreName("TestNeverRegistered"), TOgreName()), nullptr);

    Cat cat;
    EXPECT_FALSE(OgreObject::destroyObject(&cat));
    EXPECT_FALSE(OgreObject::destroyObject(nullptr)) << "nothing to destroy, nothing touched";

    try
    {
        OgreObject::getFactory(TOgreName("Nope"));
        FAIL() << "no exception";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ(e.getDescription(), "Nope这个类工厂找不到!");
        EXPECT_EQ(e.getSource(), "OgreObject::getFactory");
    }
}

TEST(ObjectFactoryRegistry, DestroyFactoryDeletesTheRegisteredOne)
{
    EngineTest::CapturedEngineLog log;
    int deleted = 0;
    OgreObject::registerOgreFactory(Cat::getStaticClassInfo(), new CountingFactory(&deleted));
    OgreObject::destroyFactory(TOgreName("TestCat"));
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(countLines(log, "destroyFactory TestCat"), 1);
    EXPECT_THROW(OgreObject::getFactory(TOgreName("TestCat")), Ogre::ItemIdentityException);
    OgreObject::destroyFactory(TOgreName("TestCat")); // nothing left: nothing happens
    EXPECT_EQ(deleted, 1);
}

TEST(ObjectFactory, FailedLoadDestroysTheNewObject)
{
    Ogre::TObjectFactory<Broken> factory;
    Ogre::Ext::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(64));
    {
        // A key and a name, as the default save writes them.
        Ogre::Ext::StreamSerialiser writer(data, Ogre::Ext::StreamSerialiser::ENDIAN_LITTLE, false);
        std::uint32_t key = 1;
        writer.write(&key);
        writer.writeName(TOgreName("x"));
    }
    data->seek(0);
    Ogre::Ext::StreamSerialiser reader(data, Ogre::Ext::StreamSerialiser::ENDIAN_LITTLE, false);
    Ogre::Stream stream(reader);
    int destroyedBefore = Broken::destroyed;
    EXPECT_EQ(factory.createAndLoad(stream), nullptr);
    EXPECT_EQ(Broken::destroyed, destroyedBefore + 1);
    // Nothing of it stays behind in the stream.
    EXPECT_TRUE(stream.getBag().empty());
    EXPECT_EQ(stream.getObject(1), nullptr);
}

TEST(ObjectFactory, ThrowingConstructorReachesTheCaller)
{
    Ogre::TObjectFactory<Throwing> factory;
    EXPECT_THROW(factory.createInstance(TOgreName("t")), std::runtime_error);
}

TEST(ObjectFactory, DefaultDestroyIgnoresNull)
{
    CountingFactory factory;
    factory.destroyInstance(nullptr);
    OgreObject* dog = factory.createInstance(TOgreName("d"));
    int destroyedBefore = Dog::destroyed;
    factory.destroyInstance(dog);
    EXPECT_EQ(Dog::destroyed, destroyedBefore + 1);
}
} // namespace
