#include "engine/core/dynobject/DynamicObject.h"
#include "engine/core/dynobject/DynamicObjectManager.h"
#include "engine/core/dynobject/DynamicObjectTemplate.h"
#include "engine/core/object/TObjectFactory.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proppath/PropertyPath.h"
#include "engine/core/proptype/PropertyType.h"

#include "../EngineTestSupport.h"
#include "../PropertyTestSupport.h"

#include <OgreColourValue.h>
#include <OgreException.h>
#include <OgreQuaternion.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace Ogre;
using PropertyTest::CountingNotifier;

namespace
{
class DynamicObjects : public ::testing::Test
{
protected:
    PropertySystem system;
    DynamicObjectManager manager;
    DynamicObjectTemplate* shader = manager.createTemplate(TOgreName("DynTestShader"));

    Property* add(const char* name, std::uint32_t type, IPropertyNotifier* notifier = nullptr)
    {
        return shader->createProperty(TOgreName(name), type, "", TOgreName("GpuProgramParameters"), notifier);
    }
    std::vector<std::int32_t> offsets() const
    {
        std::vector<std::int32_t> out;
        for (std::size_t i = 0; i < shader->getPropertyCount(); ++i)
            out.push_back(shader->getPropertyAt(i)->getOffset());
        return out;
    }
};

std::string exceptionText(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const Ogre::Exception& e)
    {
        return e.getDescription();
    }
    return "no exception";
}

TEST_F(DynamicObjects, ValuesArePackedInCreationOrder)
{
    add("i", PT_Int);
    add("r", PT_Real);
    add("v", PT_Vector3);
    add("s", PT_String);
    EXPECT_EQ(offsets(), (std::vector<std::int32_t>{0, 4, 8, 20}));
    shader->destroyProperty(TOgreName("i"));
    EXPECT_EQ(offsets(), (std::vector<std::int32_t>{0, 4, 16}));
    EXPECT_EQ(shader->getPropertyAt(0)->getName(), TOgreName("r"));
    shader->destroyProperty(TOgreName("absent"));
    EXPECT_EQ(shader->getPropertyCount(), 3u);
}

TEST_F(DynamicObjects, TypedAccessChecksTheType)
{
    add("count", PT_Int);
    add("pos", PT_Vector3);
    std::unique_ptr<DynamicObject> object(manager.createDynamicObject(TOgreName("DynTestShader")));
    object->setProperty<std::int32_t>(TOgreName("count"), 7);
    EXPECT_EQ(object->getProperty<std::int32_t>(TOgreName("count")), 7);
    EXPECT_EQ(object->getAsString(TOgreName("count")), "7");
    object->setProperty(TOgreName("pos"), Vector3(1, 2, 3));
    EXPECT_EQ(object->getAsString(std::size_t(1)), "1 2 3");

    EXPECT_EQ(exceptionText([&] { object->setProperty(TOgreName("count"), 1.5f); }),
              "错误的属性类型，属性[count]的类型是5，但期望的类型是6");
    EXPECT_EQ(exceptionText([&] { object->getProperty<float>(TOgreName("nothing")); }), "属性集中找不到属性[nothing]");
    EXPECT_EQ(exceptionText([&] { object->getAsString(std::size_t(2)); }), "属性集中找不到属性索引[2]");
    EXPECT_EQ(object->getProperty<std::int32_t>(TOgreName("count")), 7) << "a refused call changes nothing";
}

TEST_F(DynamicObjects, NewInstancesHoldTheInitialValues)
{
    add("colour", PT_Colour);
    add("rotation", PT_Quaternion);
    add("name", PT_String);
    add("object", PT_Object);
    add("on", PT_Bool);
    std::unique_ptr<OgreObject> object(OgreObject::createObject(TOgreName("DynTestShader"), TOgreName("x")));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getClassInfo()->getName(), TOgreName("DynTestShader"));
    EXPECT_TRUE(object->isKindOf(OgreObject::getStaticClassInfo()));
    auto* dynamic = static_cast<DynamicObject*>(object.get());
    EXPECT_EQ(dynamic->getAsString(TOgreName("colour")), "1 1 1 1");
    EXPECT_EQ(dynamic->getAsString(TOgreName("rotation")), "1 0 0 0");
    EXPECT_EQ(dynamic->getAsString(TOgreName("name")), "");
    EXPECT_EQ(dynamic->getAsString(TOgreName("object")), "");
    EXPECT_EQ(dynamic->getAsString(TOgreName("on")), "false");
    dynamic->setFromString(TOgreName("name"), "a long text that does not fit a short string");
    EXPECT_EQ(dynamic->getAsString(TOgreName("name")), "a long text that does not fit a short string");
}

TEST_F(DynamicObjects, RefusedTypesAndNames)
{
    add("a", PT_Int);
    struct Row
    {
        std::uint32_t type;
        const char* text;
    } rows[] = {{PT_Bit, "暂不支持PT_Bit类型的属性，正在创建属性：b , desc , Group"},
                {PT_Array, "暂不支持PT_Array类型的属性，正在创建属性：b , desc , Group"},
                {PT_Name, "暂不支持当前类型的属性，正在创建属性：b , desc , Group"},
                {12, "暂不支持当前类型的属性，正在创建属性：b , desc , Group"}};
    for (const Row& row : rows)
    {
        EXPECT_EQ(exceptionText([&] {
                      shader->createProperty(TOgreName("b"), row.type, "desc", TOgreName("Group"), nullptr);
                  }),
                  row.text);
    }
    EXPECT_EQ(exceptionText([&] { add("a", PT_Real); }), "正在添加属性[a]时，发现此属性名的属性已存在");
    EXPECT_EQ(shader->getPropertyCount(), 1u);
    EXPECT_EQ(exceptionText([&] { manager.createTemplate(TOgreName("DynTestShader")); }),
              "已经存在名为[DynTestShader]的对象工厂");
    EXPECT_EQ(exceptionText([&] { manager.createDynamicObject(TOgreName("DynTestMissing")); }),
              "找不到名为[DynTestMissing]的模板");
}

TEST_F(DynamicObjects, ACompiledClassNameIsNoTemplateName)
{
    OgreObject::registerOgreFactory(TOgreName("DynTestCompiled"), new TObjectFactory<OgreObject>);
    EXPECT_EQ(exceptionText([&] { manager.createTemplate(TOgreName("DynTestCompiled")); }),
              "已经存在名为[DynTestCompiled]的对象工厂");
    EXPECT_EQ(manager.getTemplate(TOgreName("DynTestCompiled")), nullptr);
    OgreObject::destroyFactory(TOgreName("DynTestCompiled"));
}

TEST_F(DynamicObjects, PropertiesStayWhileInstancesLive)
{
    add("a", PT_Int);
    std::unique_ptr<DynamicObject> object(manager.createDynamicObject(TOgreName("DynTestShader")));
    EXPECT_EQ(exceptionText([&] { shader->destroyProperty(TOgreName("absent")); }),
              "正在删除属性[absent]时，发现实例至少有一个，请先清空对象，再删除属性");
    EXPECT_THROW(shader->destroyAllProperties(), Ogre::Exception);
    EXPECT_EQ(shader->getPropertyCount(), 1u);
    object.reset();
    shader->destroyAllProperties();
    EXPECT_EQ(shader->getPropertyCount(), 0u);
}

TEST_F(DynamicObjects, AddingAPropertyGrowsLiveInstances)
{
    add("a", PT_Int);
    std::unique_ptr<DynamicObject> object(manager.createDynamicObject(TOgreName("DynTestShader")));
    object->setProperty<std::int32_t>(TOgreName("a"), 42);
    add("b", PT_Byte);
    add("text", PT_String);
    add("v", PT_Vector4);
    object->setFromString(TOgreName("text"), "kept across growth, longer than a short string");
    add("q", PT_Quaternion);
    EXPECT_EQ(object->getProperty<std::int32_t>(TOgreName("a")), 42);
    EXPECT_EQ(object->getAsString(TOgreName("text")), "kept across growth, longer than a short string");
    EXPECT_EQ(object->getAsString(TOgreName("q")), "1 0 0 0");
    EXPECT_EQ(offsets(), (std::vector<std::int32_t>{0, 4, 5, 5 + static_cast<std::int32_t>(sizeof(std::string)),
                                                    21 + static_cast<std::int32_t>(sizeof(std::string))}));
    const void* text = &object->getDynamicValue<std::string>(shader->findProperty(TOgreName("text")));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(text) % alignof(std::string), 0u) << "stored aligned for its type";
}

TEST_F(DynamicObjects, ThePathReachesTheSameValueAndNotifies)
{
    std::vector<Property*> heard;
    CountingNotifier notifier(&heard);
    add("pad", PT_Byte);
    Property* colour = add("colour", PT_Colour, &notifier);
    std::unique_ptr<DynamicObject> object(manager.createDynamicObject(TOgreName("DynTestShader")));
    EXPECT_TRUE(PropertyPath::setValueByPath(object.get(), "colour.g", "0.5"));
    EXPECT_EQ(object->getAsString(TOgreName("colour")), "1 0.5 1 1");
    EXPECT_EQ(heard, std::vector<Property*>{colour}) << "the member's change is the colour's, told once";
    object->setFromString(TOgreName("colour"), "0 0 0");
    EXPECT_EQ(heard.size(), 1u) << "the text setter tells nobody";
    std::string text;
    EXPECT_TRUE(PropertyPath::getValueByPath(object.get(), "colour", text));
    EXPECT_EQ(text, "0 0 0 1");
}

TEST_F(DynamicObjects, CopyingGoesThroughTheSet)
{
    add("i", PT_Int);
    add("s", PT_String);
    std::unique_ptr<DynamicObject> a(manager.createDynamicObject(TOgreName("DynTestShader")));
    std::unique_ptr<DynamicObject> b(manager.createDynamicObject(TOgreName("DynTestShader")));
    a->setFromString(TOgreName("i"), "3");
    a->setFromString(TOgreName("s"), "copied");
    a->copyProperties(b.get());
    EXPECT_EQ(b->getAsString(TOgreName("i")), "3");
    EXPECT_EQ(b->getAsString(TOgreName("s")), "copied");
}

TEST(DynamicObjectManager, DestroyingTemplatesUnregistersThem)
{
    EngineTest::CapturedEngineLog log;
    PropertySystem system;
    auto manager = std::make_unique<DynamicObjectManager>();
    EXPECT_EQ(DynamicObjectManager::getSingletonPtr(), manager.get());
    DynamicObjectTemplate* first = manager->createTemplate(TOgreName("DynTestFirst"));
    first->createProperty(TOgreName("x"), PT_Real, "", TOgreName(), nullptr);
    EXPECT_NE(system.getPropertySet(TOgreName("DynTestFirst")), nullptr);
    EXPECT_TRUE(OgreObject::hasFactory(TOgreName("DynTestFirst")));
    manager->destroyTemplate(TOgreName("DynTestFirst"));
    EXPECT_EQ(manager->getTemplate(TOgreName("DynTestFirst")), nullptr);
    EXPECT_EQ(system.getPropertySet(TOgreName("DynTestFirst")), nullptr);
    EXPECT_FALSE(OgreObject::hasFactory(TOgreName("DynTestFirst")));

    // A template that goes while an instance lives cuts the instance loose.
    DynamicObjectTemplate* second = manager->createTemplate(TOgreName("DynTestSecond"));
    second->createProperty(TOgreName("s"), PT_String, "", TOgreName(), nullptr);
    std::unique_ptr<DynamicObject> orphan(manager->createDynamicObject(TOgreName("DynTestSecond")));
    orphan->setFromString(TOgreName("s"), "a text long enough to live on the heap");
    manager.reset();
    EXPECT_EQ(DynamicObjectManager::getSingletonPtr(), nullptr);
    EXPECT_EQ(orphan->getTemplate(), nullptr);
    EXPECT_THROW(orphan->getAsString(TOgreName("s")), Ogre::Exception);
    bool logged = false;
    for (const EngineTest::LoggedLine& line : log.lines())
        logged = logged || line.text.find("DynTestSecond") != std::string::npos;
    EXPECT_TRUE(logged);
}
} // namespace
