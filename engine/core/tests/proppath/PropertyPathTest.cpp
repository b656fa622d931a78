#include "engine/core/dynobject/DynamicObject.h"
#include "engine/core/dynobject/DynamicObjectManager.h"
#include "engine/core/dynobject/DynamicObjectTemplate.h"
#include "engine/core/memory/STLAllocator.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/propcontainer/MapProperty.h"
#include "engine/core/propcontainer/VectorProperty.h"
#include "engine/core/propfunc/MemberFunctionPropertyFactory.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proppath/PropertyPath.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/ObjectProperty.h"
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/Vector3Property.h"

#include "../EngineTestSupport.h"
#include "../PropertyTestSupport.h"
#include "../object/ReflectionTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Ogre;
using PropertyTest::CountingNotifier;

namespace PathTestTypes
{
using RealVector = std::vector<float, STLAllocator<float>>;
using NameToInt = std::map<TOgreName, std::int32_t, std::less<TOgreName>,
                           STLAllocator<std::pair<const TOgreName, std::int32_t>>>;

struct Holder : OgreObject
{
    OGRE_DECLARE_CLASS(Holder)
    using OgreObject::OgreObject;

    Vector3 position{1, 2, 3};
    std::int32_t level = 0;
    RealVector list{10, 11, 12};
    NameToInt map;
    Holder* child = nullptr;
    DynamicObject* params = nullptr;
    std::vector<Property*> changed;

    DynamicObject* getParams() const { return params; }
    void onPropertyChanged(Property* property) override { changed.push_back(property); }
};
OGRE_IMPLEMENT_CLASS(Holder, "PathTestHolder", &OgreObject::msClassInfo);
} // namespace PathTestTypes

namespace
{
using namespace PathTestTypes;

using ReflectionTest::offsetOf;

template <class P>
P* element()
{
    return new P(0, sizeof(typename P::ValueType), 0, TOgreName(), "", TOgreName());
}

std::vector<std::string> elementTexts(const PropertyPath& path)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < path.getElementCount(); ++i)
        out.push_back(path.getName(i) + "|" + std::to_string(path.getIndex(i).kind) + "|" + path.getIndex(i).key);
    return out;
}

bool logged(EngineTest::CapturedEngineLog& log, const std::string& text, int level)
{
    for (const EngineTest::LoggedLine& line : log.lines())
    {
        if (line.text == text && line.level == level)
            return true;
    }
    return false;
}

struct ParseCase
{
    const char* label;
    const char* text;
    std::vector<std::string> elements; // name|kind|key
    bool logsEmpty;
};

class PathParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(PathParse, SplitsAtDotsAndTheLastBracket)
{
    const ParseCase& c = GetParam();
    EngineTest::CapturedEngineLog log;
    PropertyPath path(c.text);
    EXPECT_EQ(elementTexts(path), c.elements);
    EXPECT_EQ(logged(log, "路径不能为空", 2), c.logsEmpty);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PathParse,
    ::testing::Values(ParseCase{"runOfDots", "a..b", {"a|0|", "b|0|"}, false},
                      ParseCase{"leadingDot", ".a.b", {"a|0|", "b|0|"}, false},
                      ParseCase{"trailingDot", "a.b.", {"a|0|", "b|0|"}, false},
                      ParseCase{"emptyText", "", {}, true},
                      ParseCase{"dotOnly", ".", {}, false},
                      ParseCase{"indexIsAKey", "list[2]", {"list|2|2"}, false},
                      ParseCase{"lastBracketDivides", "m[x[1]]", {"m[x|2|1]"}, false},
                      ParseCase{"closingOnly", "x]", {"x]|0|"}, false},
                      ParseCase{"emptyKey", "a[]", {"a|2|"}, false}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.label); });

TEST(PropertyPath, ElementsAndText)
{
    PropertyPath path;
    path.addElement("pos");
    path.addElement("list", 3);
    path.addElement("map", std::string("k"));
    EXPECT_EQ(path.toString(), "pos.list[3].map[k]");
    EXPECT_EQ(path.getElementString(3), "");
    PropertyIndex index;
    index.kind = PropertyIndex::KEY;
    index.key = "z";
    path.setIndex(0, index);
    path.removeElement(1);
    path.removeElement(7);
    EXPECT_EQ(path.toString(), "pos[z].map[k]");
    path.clear();
    EXPECT_EQ(path.getElementCount(), 0u);
}

class PathResolution : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* set = new PropertySet(Holder::getStaticClassInfo()->getName());
        position = new Vector3Property(offsetOf(&Holder::position), 12, 0, TOgreName("Position"), "", TOgreName());
        level = new IntProperty(offsetOf(&Holder::level), 4, 0, TOgreName("level"), "", TOgreName(),
                                CountingNotifier::create(&heard));
        set->addProperty(position);
        set->addProperty(level);
        set->addProperty(new VectorProperty<RealVector>(element<RealProperty>(), offsetOf(&Holder::list),
                                                        sizeof(RealVector), 0, TOgreName("list"), "", TOgreName()));
        set->addProperty(new MapProperty<NameToInt>(element<NameProperty>(), element<IntProperty>(),
                                                    offsetOf(&Holder::map), sizeof(NameToInt), 0, TOgreName("map"),
                                                    "", TOgreName()));
        set->addProperty(new ObjectProperty(offsetOf(&Holder::child), sizeof(Holder*), 0, TOgreName("child"), "",
                                            TOgreName()));
        set->addProperty(
            createObjectMemberFunctionProperty(TOgreName("Params"), "Shader参数", TOgreName(), &Holder::getParams));
        system.registerPropertySet(set);
        holder.map[TOgreName("k")] = 5;
    }

    std::string get(const std::string& path)
    {
        std::string text = "unchanged";
        PropertyPath::getValueByPath(&holder, path, text);
        return text;
    }

    EngineTest::CapturedEngineLog log;
    PropertySystem system;
    std::vector<Property*> heard;
    Property* position = nullptr;
    Property* level = nullptr;
    Holder holder;
};

TEST_F(PathResolution, ReachesMembersElementsAndReferencedObjects)
{
    Holder child;
    child.level = 9;
    holder.child = &child;
    struct Row
    {
        const char* path;
        const char* value;
    } rows[] = {{"Position", "1 2 3"}, {"Position.z", "3"},    {"Position[1]", "2"}, {"list[2]", "12"},
                {"map[k]", "5"},       {"child.level", "9"},   {"CHILD.Level", "9"}, {"child.Position.x", "1"}};
    for (const Row& row : rows)
        EXPECT_EQ(get(row.path), row.value) << row.path;
}

TEST_F(PathResolution, AMemberPathAddressesTheMemberField)
{
    OgreObject* owner = nullptr;
    void* address = nullptr;
    Property* property = nullptr;
    ASSERT_TRUE(PropertyPath::parsePath(&holder, PropertyPath("Position.y"), owner, address, property));
    EXPECT_EQ(owner, &holder);
    EXPECT_EQ(property, position->getSubProperties()[1]);
    EXPECT_EQ(address, &holder.position.y);
    EXPECT_EQ(PropertyPath::fullName(property), "Position.y");
    EXPECT_EQ(PropertyPath::findPropertyByPath(PropertyPath("list[0]"), &holder)->getParent()->getName(),
              TOgreName("list"));
}

TEST_F(PathResolution, FailuresAreLoggedAndChangeNothing)
{
    struct Row
    {
        const char* path;
        const char* line;
    } rows[] = {{"nothing", "解析属性路径“nothing”时找不到属性名:nothing"},
                {"Position.q", "解析属性路径“Position.q”时找不到属性名:q"},
                {"child.level", "解析属性路径“child.level”时找不到属性名:level"},
                {"list[3]", "解析属性路径“list[3]”时找不到属性索引:list[3]"},
                {"map[zz]", "解析属性路径“map[zz]”时找不到属性索引:map[zz]"},
                {"level[0]", "解析属性路径“level[0]”时找不到属性索引:level[0]"},
                {"Position[3]", "解析属性路径“Position[3]”时找不到属性索引:Position[3]"}};
    for (const Row& row : rows)
    {
        EXPECT_FALSE(PropertyPath::setValueByPath(&holder, row.path, "77")) << row.path;
        EXPECT_TRUE(logged(log, row.line, 3)) << row.line;
    }
    EXPECT_EQ(holder.position, Vector3(1, 2, 3));
    EXPECT_EQ(holder.level, 0);
    EXPECT_EQ(get(""), "unchanged");
    EXPECT_TRUE(logged(log, "parsePath时路径为空", 2));
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(holder.changed.empty());
}

TEST_F(PathResolution, WritingNotifiesTheNotifierOrTheOwner)
{
    EXPECT_TRUE(PropertyPath::setValueByPath(&holder, "level", "4"));
    EXPECT_EQ(holder.level, 4);
    EXPECT_EQ(heard, std::vector<Property*>{level});
    EXPECT_TRUE(holder.changed.empty());

    EXPECT_TRUE(PropertyPath::setValueByPath(&holder, "Position.y", "5"));
    EXPECT_EQ(holder.position, Vector3(1, 5, 3));
    EXPECT_EQ(holder.changed, std::vector<Property*>{position}) << "the struct, not its member";

    EXPECT_TRUE(PropertyPath::setValueByPath(&holder, "list[1]", "2.5"));
    EXPECT_EQ(holder.list[1], 2.5f);
}

TEST_F(PathResolution, ObjectsReadAndWriteTheirOwnPaths)
{
    std::string text = "unchanged";
    EXPECT_TRUE(holder.setPropertyByPath("map[k]", "8"));
    EXPECT_EQ(holder.map[TOgreName("k")], 8);
    ASSERT_EQ(holder.changed.size(), 1u);
    ASSERT_NE(holder.changed[0]->getParent(), nullptr); // the element property, owned by the map
    EXPECT_EQ(holder.changed[0]->getParent()->getName(), TOgreName("map"));
    EXPECT_TRUE(holder.setPropertyByPath("Position.x", "6"));
    ASSERT_EQ(holder.changed.size(), 2u);
    EXPECT_EQ(holder.changed[1], position);
    EXPECT_TRUE(holder.getPropertyByPath("Position", text));
    EXPECT_EQ(text, "6 2 3");
    EXPECT_FALSE(holder.getPropertyByPath("Position.q", text));
    EXPECT_EQ(text, "6 2 3");
    EXPECT_FALSE(holder.setPropertyByPath("nothing", "1"));
    EXPECT_TRUE(logged(log, "解析属性路径“nothing”时找不到属性名:nothing", 3));
}

TEST_F(PathResolution, ParamsStepIntoADynamicObject)
{
    DynamicObjectManager manager;
    DynamicObjectTemplate* shader = manager.createTemplate(TOgreName("PathTestShader"));
    shader->createProperty(TOgreName("diffuse"), PT_Vector4, "", TOgreName("GpuProgramParameters"), nullptr);
    std::unique_ptr<DynamicObject> params(manager.createDynamicObject(TOgreName("PathTestShader")));
    EXPECT_EQ(get("Params.diffuse"), "unchanged") << "no parameters: an empty reference";
    holder.params = params.get();
    EXPECT_TRUE(PropertyPath::setValueByPath(&holder, "Params.diffuse.w", "0.5"));
    EXPECT_EQ(params->getProperty<Vector4>(TOgreName("diffuse")), Vector4(0, 0, 0, 0.5f));
    EXPECT_EQ(get("Params.diffuse"), "0 0 0 0.5");
    EXPECT_EQ(get("Params"), "PathTestShader") << "the dynamic object's class and its simple values (none)";
}
} // namespace
