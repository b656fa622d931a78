#include "engine/core/memory/STLAllocator.h"
#include "engine/core/propcontainer/MapProperty.h"
#include "engine/core/propcontainer/ObjectMapProperty.h"
#include "engine/core/propcontainer/ObjectPtrMapProperty.h"
#include "engine/core/propcontainer/ObjectRefMapProperty.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proppath/PropertyIndex.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/proptype/StringProperty.h"

#include "../PropertyTestSupport.h"
#include "ContainerTestTypes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace Ogre;
using namespace ContainerTestTypes;
using PropertyTest::bytesOf;
using PropertyTest::MemorySerialiser;

namespace
{
template <class K, class V>
using Map = std::map<K, V, std::less<K>, STLAllocator<std::pair<const K, V>>>;
using NameToInt = Map<TOgreName, std::int32_t>;
using IntToText = Map<std::int32_t, std::string>;
using NameToPart = Map<TOgreName, Part*>;
using NameToShared = Map<TOgreName, OgreObjectPtr>;
using IntToRecord = Map<std::int32_t, Record>;

template <class P>
P* element()
{
    return new P(0, sizeof(typename P::ValueType), 0, TOgreName(), "", TOgreName());
}

MapProperty<NameToInt> namesToInts()
{
    return MapProperty<NameToInt>(element<NameProperty>(), element<IntProperty>(), 0, sizeof(NameToInt), 0,
                                  TOgreName("Values"), "", TOgreName(), nullptr);
}

MapProperty<IntToText> intsToTexts()
{
    return MapProperty<IntToText>(element<IntProperty>(), element<StringProperty>(), 0, sizeof(IntToText), 0,
                                  TOgreName("Texts"), "", TOgreName(), nullptr);
}

template <class C>
std::vector<std::pair<std::string, std::string>> entries(const MapProperty<C>& property, const C& map)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& entry : map)
        out.emplace_back(property.getKeyProperty()->toString(&entry.first),
                         property.getElementProperty()->toString(&entry.second));
    return out;
}

struct MapTextCase
{
    const char* label;
    const char* input;
    std::vector<std::pair<std::string, std::string>> entries;
    const char* printed;
};

class MapText : public ::testing::TestWithParam<MapTextCase>
{
};

TEST_P(MapText, EntriesSplitAtSemicolonsAndTheFirstComma)
{
    const MapTextCase& c = GetParam();
    auto property = intsToTexts();
    IntToText value{{99, "old"}};
    property.fromString(c.input, &value);
    EXPECT_EQ(entries(property, value), c.entries);
    EXPECT_EQ(property.toString(&value), c.printed);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MapText,
    ::testing::Values(MapTextCase{"emptyPiecesSkipped", "1,a;;2,b;", {{"1", "a"}, {"2", "b"}}, "1,a;2,b"},
                      MapTextCase{"valueKeepsCommas", "1,a,b", {{"1", "a,b"}}, "1,a,b"},
                      MapTextCase{"runOfCommasAfterKey", "1,,,x", {{"1", "x"}}, "1,x"},
                      MapTextCase{"noCommaOrNoKey", "1;,1;2,", {}, ""},
                      MapTextCase{"firstOfAKeyWins", "5,x;5,y", {{"5", "x"}}, "5,x"},
                      MapTextCase{"emptyText", "", {}, ""}),
    [](const ::testing::TestParamInfo<MapTextCase>& info) { return std::string(info.param.label); });

TEST(MapProperty, NameKeysKeepTheOrderTheyWereInterned)
{
    const TOgreName red("red"), blue("blue");
    ASSERT_LT(red, blue);
    auto property = namesToInts();
    NameToInt value;
    property.fromString("red,1;;blue,2;green", &value);
    EXPECT_EQ(value.size(), 2u);
    EXPECT_EQ(property.toString(&value), "red,1;blue,2");
    EXPECT_EQ(value.at(blue), 2);
}

TEST(MapProperty, StreamIsACountThenKeysAndValuesAndLoadingReplaces)
{
    auto property = intsToTexts();
    IntToText empty;
    MemorySerialiser nothing;
    property.save(&empty, nothing.writer());
    EXPECT_EQ(nothing.bytes(), bytesOf<std::uint32_t>(0));

    IntToText value{{3, "c"}, {1, "a"}};
    MemorySerialiser stream;
    property.save(&value, stream.writer());
    const std::vector<std::uint8_t> expected = {2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 'a', 3, 0, 0, 0, 1, 0, 0, 0, 'c'};
    EXPECT_EQ(stream.bytes(), expected);
    IntToText target{{7, "gone"}};
    property.load(&target, stream.reader());
    EXPECT_EQ(target, value);
}

TEST(MapProperty, ElementAccessAndRemoval)
{
    auto property = intsToTexts();
    IntToText value{{1, "a"}, {2, "b"}, {3, "c"}};
    EXPECT_EQ(*static_cast<std::int32_t*>(property.getKeyPtr(&value, 1)), 2);
    EXPECT_EQ(*static_cast<std::string*>(property.getElementPtr(&value, 2)), "c");
    EXPECT_EQ(property.getKeyPtr(&value, 3), nullptr);
    EXPECT_EQ(property.getElementPtr(&value, 0xFFFFFFFFu), nullptr);
    std::int32_t key = 2;
    EXPECT_EQ(property.getElementPtrByKey(&value, &key), &value[2]);
    key = 9;
    EXPECT_EQ(property.getElementPtrByKey(&value, &key), nullptr);

    PropertyIndex byKey;
    byKey.kind = PropertyIndex::KEY;
    byKey.key = "2";
    property.removeElement(&value, byKey);
    property.removeElementAt(&value, 2);
    EXPECT_EQ(value, (IntToText{{1, "a"}, {3, "c"}}));
    property.removeElementAt(&value, 1);
    EXPECT_EQ(value, (IntToText{{1, "a"}}));
    property.addElement(&value, "1", "x");
    property.addElement(&value, "4", "x");
    EXPECT_EQ(value, (IntToText{{1, "a"}, {4, ""}})) << "a present key is kept; the value text is not used";
    property.copyValue(&value, &value);
    EXPECT_EQ(value.size(), 2u);
}

class OwningMap : public ::testing::Test
{
protected:
    ScopedFactories factories;
    PropertySystem system;
    ObjectMapProperty<NameToPart> property{Part::getStaticClassInfo(), element<NameProperty>(), 0, sizeof(NameToPart),
                                           0, TOgreName("Children"), "", TOgreName(), nullptr};
    NameToPart parts;

    void add(const char* name) { property.addElement(&parts, name, "ContainerTestPart"); }
    ~OwningMap() override { property.clearElements(&parts); }
};

TEST_F(OwningMap, ARepeatedKeyLeavesNoNewObjectAlive)
{
    add("a");
    Part* first = parts.at(TOgreName("a"));
    add("a");
    EXPECT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts.at(TOgreName("a")), first);
    EXPECT_EQ(Part::destroyed, std::vector<std::string>{"a"}) << "the second object, not the first";
    property.addElement(&parts, "b", "NoSuchClass");
    property.addElement(&parts, "c", "ContainerTestOther");
    EXPECT_EQ(parts.size(), 1u);
}

TEST_F(OwningMap, ReplacingTheContentDestroysWhatLeaves)
{
    add("a");
    add("b");
    property.fromString("k,ContainerTestPart,made;k,ContainerTestPart,again", &parts);
    EXPECT_EQ(Part::destroyed, (std::vector<std::string>{"a", "b", "again"}));
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts.at(TOgreName("k"))->getName(), TOgreName("made"));

    MemorySerialiser stream;
    NameToPart saved;
    property.addElement(&saved, "s", "ContainerTestPart");
    property.save(&saved, stream.writer());
    property.load(&parts, stream.reader());
    EXPECT_EQ(Part::destroyed.back(), "made") << "loading replaces, destroying the old objects";
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts.at(TOgreName("s"))->getName(), TOgreName("s"));
    property.clearElements(&saved);
}

TEST_F(OwningMap, RemovalDestroysAndCopiesShare)
{
    add("a");
    add("b");
    const TOgreName a("a");
    property.removeElementByKey(&parts, &a);
    EXPECT_EQ(Part::destroyed, std::vector<std::string>{"a"});
    NameToPart copy;
    property.copyValue(&parts, &copy);
    EXPECT_EQ(copy, parts);
    EXPECT_EQ(Part::destroyed.size(), 1u);
}

TEST(ObjectPtrMap, RefusesObjectsOfAnotherClass)
{
    ScopedFactories factories;
    PropertySystem system;
    ObjectPtrMapProperty<NameToShared> property(Part::getStaticClassInfo(), element<NameProperty>(), 0,
                                                sizeof(NameToShared), 0, TOgreName("Shared"), "", TOgreName(),
                                                nullptr);
    NameToShared value;
    property.addElement(&value, "x", "ContainerTestOther");
    EXPECT_TRUE(value.empty());
    EXPECT_EQ(Part::destroyed, std::vector<std::string>{"other x"});
    property.addElement(&value, "p", "ContainerTestPart");
    property.addElement(&value, "p", "ContainerTestPart");
    ASSERT_EQ(value.size(), 1u);
    EXPECT_EQ(value.at(TOgreName("p")).getUseCount(), 1);
    EXPECT_EQ(Part::destroyed.size(), 2u) << "the repeated key's object went with its last reference";
}

TEST(ObjectRefMap, ValuesAreHeldByValue)
{
    PropertySystem system;
    ObjectRefMapProperty<IntToRecord> property(element<IntProperty>(), 0, TOgreName("Blends"), "", TOgreName());
    EXPECT_EQ(property.getKeyProperty()->getParent(), &property);
    IntToRecord value;
    property.fromString("1,whatever;2,x", &value);
    ASSERT_EQ(value.size(), 2u);
    EXPECT_TRUE(value.at(1).getName().isNone());
    EXPECT_EQ(property.toString(&value), "1,ContainerTestRecord;2,ContainerTestRecord");

    value.at(2).weight = 8;
    value.at(2).setName(TOgreName("two"));
    MemorySerialiser stream;
    property.save(&value, stream.writer());
    IntToRecord loaded{{5, Record()}};
    property.load(&loaded, stream.reader());
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded.at(2).weight, 8);
    EXPECT_EQ(loaded.at(2).getName(), TOgreName("two"));
}
} // namespace
