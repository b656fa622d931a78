#include "engine/core/memory/STLAllocator.h"
#include "engine/core/propcontainer/ListProperty.h"
#include "engine/core/propcontainer/ObjectRefVectorProperty.h"
#include "engine/core/propcontainer/ObjectVectorProperty.h"
#include "engine/core/propcontainer/VectorProperty.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proppath/PropertyIndex.h"
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/StringProperty.h"

#include "../PropertyTestSupport.h"
#include "ContainerTestTypes.h"

#include <OgreException.h>

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>
#include <vector>

using namespace Ogre;
using namespace ContainerTestTypes;
using PropertyTest::bytesOf;
using PropertyTest::MemorySerialiser;

namespace
{
using RealVector = std::vector<float, STLAllocator<float>>;
using TextVector = std::vector<std::string, STLAllocator<std::string>>;
using TextList = std::list<std::string, STLAllocator<std::string>>;
using PartVector = std::vector<Part*, STLAllocator<Part*>>;
using RecordVector = std::vector<Record, STLAllocator<Record>>;

template <class P>
P* element()
{
    return new P(0, sizeof(typename P::ValueType), 0, TOgreName(), "", TOgreName());
}

VectorProperty<RealVector> reals()
{
    return VectorProperty<RealVector>(element<RealProperty>(), 0, sizeof(RealVector), 0, TOgreName("Reals"), "",
                                      TOgreName());
}

struct SequenceTextCase
{
    const char* label;
    const char* input;
    std::vector<std::string> elements;
    const char* printed;
};

class SequenceText : public ::testing::TestWithParam<SequenceTextCase>
{
};

TEST_P(SequenceText, VectorsAndListsSplitAtCommas)
{
    const SequenceTextCase& c = GetParam();
    VectorProperty<TextVector> vector(element<StringProperty>(), 0, sizeof(TextVector), 0, TOgreName("v"), "",
                                      TOgreName());
    ListProperty<TextList> list(element<StringProperty>(), 0, sizeof(TextList), 0, TOgreName("l"), "", TOgreName());
    TextVector vectorValue{"old"};
    TextList listValue{"old"};
    vector.fromString(c.input, &vectorValue);
    list.fromString(c.input, &listValue);
    EXPECT_EQ(std::vector<std::string>(vectorValue.begin(), vectorValue.end()), c.elements);
    EXPECT_EQ(std::vector<std::string>(listValue.begin(), listValue.end()), c.elements);
    EXPECT_EQ(vector.toString(&vectorValue), c.printed);
    EXPECT_EQ(list.toString(&listValue), c.printed);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SequenceText,
    ::testing::Values(SequenceTextCase{"emptyPiecesSkipped", "a,,b,", {"a", "b"}, "a,b"},
                      SequenceTextCase{"leadingAndTrailing", ",a,b,", {"a", "b"}, "a,b"},
                      SequenceTextCase{"commasOnly", ",,,", {}, ""},
                      SequenceTextCase{"emptyText", "", {}, ""},
                      SequenceTextCase{"blankKept", "a, b", {"a", " b"}, "a, b"},
                      SequenceTextCase{"onePiece", "abc", {"abc"}, "abc"}),
    [](const ::testing::TestParamInfo<SequenceTextCase>& info) { return std::string(info.param.label); });

TEST(VectorProperty, ElementsAreConvertedByTheElementProperty)
{
    auto property = reals();
    EXPECT_EQ(property.getType(), PT_Array);
    EXPECT_EQ(property.getSize(), sizeof(RealVector));
    EXPECT_EQ(property.getElementProperty()->getParent(), &property);
    EXPECT_TRUE(property.getSubProperties().empty());
    RealVector value;
    property.fromString("1.5,x,2", &value);
    EXPECT_EQ(value, (RealVector{1.5f, 0.0f, 2.0f}));
    EXPECT_EQ(property.toString(&value), "1.5,0,2");
}

TEST(VectorProperty, StreamIsACountThenTheElementsAndLoadingAppends)
{
    auto property = reals();
    RealVector value{1.5f, 2.0f};
    MemorySerialiser stream;
    property.save(&value, stream.writer());
    std::vector<std::uint8_t> expected = bytesOf<std::uint32_t>(2);
    for (float f : value)
        for (std::uint8_t b : bytesOf(f))
            expected.push_back(b);
    EXPECT_EQ(stream.bytes(), expected);

    RealVector target{9.0f};
    property.load(&target, stream.reader());
    EXPECT_EQ(target, (RealVector{9.0f, 1.5f, 2.0f}));
}

TEST(VectorProperty, ADamagedCountIsRefused)
{
    auto property = reals();
    MemorySerialiser stream;
    std::uint32_t huge = 0x40000000;
    stream.writer().writeData(&huge, 4, 1);
    RealVector target;
    EXPECT_THROW(property.load(&target, stream.reader()), Ogre::Exception);
    EXPECT_TRUE(target.empty());
}

TEST(VectorProperty, ElementAccessAndRemoval)
{
    auto property = reals();
    RealVector value{0, 1, 2, 3, 4};
    PropertyIndex byKey;
    byKey.kind = PropertyIndex::KEY;
    byKey.key = "2";
    property.removeElement(&value, byKey);
    EXPECT_EQ(value, (RealVector{0, 1, 3, 4}));
    byKey.key = "abc";
    property.removeElement(&value, byKey);
    EXPECT_EQ(value, (RealVector{1, 3, 4})) << "a key text that is no number names position 0";
    PropertyIndex other;
    other.kind = 3;
    property.removeElement(&value, other);
    PropertyIndex byNumber;
    byNumber.kind = PropertyIndex::NUMBER;
    byNumber.number = 2;
    property.removeElement(&value, byNumber);
    EXPECT_EQ(value, (RealVector{1, 3}));

    property.removeElementAt(&value, 2);
    property.removeElementAt(&value, 0xFFFFFFFFu);
    EXPECT_EQ(property.getElementCount(&value), 2u) << "removal past the end changes nothing";
    EXPECT_EQ(property.getElementPtr(&value, 1), &value[1]);
    EXPECT_EQ(property.getElementPtr(&value, 2), nullptr);
    EXPECT_EQ(property.getKeyPtr(&value, 0), nullptr);
    float key = 1;
    EXPECT_EQ(property.getElementPtrByKey(&value, &key), nullptr);
    property.removeElementByKey(&value, &key);
    property.addElement(&value, "7", "ignored");
    EXPECT_EQ(value, (RealVector{1, 3, 0}));
    property.clearElements(&value);
    EXPECT_TRUE(value.empty());
}

TEST(VectorProperty, ValuesCopyAndLiveOnTheirOwn)
{
    auto property = reals();
    RealVector source{1, 2};
    void* copy = property.createValue();
    property.getValue(&source, copy);
    EXPECT_EQ(*static_cast<RealVector*>(copy), source);
    RealVector destination{5};
    property.setValue(&destination, copy);
    EXPECT_EQ(destination, source);
    property.copyValue(&destination, &destination);
    EXPECT_EQ(destination, source);
    property.destroyValue(copy);
    property.destroyValue(nullptr);
}

class OwningVector : public ::testing::Test
{
protected:
    ScopedFactories factories;
    PropertySystem system;
    ObjectVectorProperty<PartVector> property{
        Part::getStaticClassInfo(), 0, sizeof(PartVector), 0, TOgreName("Parts"), "", TOgreName(), nullptr};
    PartVector parts;

    void add(const char* name) { property.addElement(&parts, name, "ContainerTestPart"); }
    ~OwningVector() override { property.clearElements(&parts); }
};

TEST_F(OwningVector, AddingCreatesObjectsOfTheElementClassOnly)
{
    EXPECT_EQ(property.getElementProperty()->getType(), PT_Object);
    EXPECT_EQ(property.getElementClass(), Part::getStaticClassInfo());
    add("a");
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]->getName(), TOgreName("a"));
    property.addElement(&parts, "b", "NoSuchClass");
    EXPECT_EQ(parts.size(), 1u);
    property.addElement(&parts, "c", "ContainerTestOther");
    EXPECT_EQ(parts.size(), 1u);
    EXPECT_EQ(Part::destroyed, std::vector<std::string>{"other c"}) << "the refused object is not left behind";
}

TEST_F(OwningVector, RemovingAndClearingDestroyEachObjectOnce)
{
    add("a");
    add("b");
    add("c");
    property.removeElementAt(&parts, 1);
    property.removeElementAt(&parts, 5);
    EXPECT_EQ(Part::destroyed, std::vector<std::string>{"b"});
    parts.push_back(nullptr);
    parts.push_back(parts[0]);
    property.clearElements(&parts);
    EXPECT_TRUE(parts.empty());
    EXPECT_EQ(Part::destroyed, (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(OwningVector, ParsingDropsNoObjectAlive)
{
    add("a");
    property.fromString("ContainerTestPart,x,y", &parts);
    EXPECT_EQ(Part::destroyed, std::vector<std::string>{"a"});
    EXPECT_EQ(parts, (PartVector{nullptr, nullptr, nullptr})) << "the split removed every comma";
}

TEST_F(OwningVector, CopyingSharesAndFreesWhatTheDestinationLoses)
{
    add("a");
    add("b");
    PartVector destination;
    property.addElement(&destination, "own", "ContainerTestPart");
    destination.push_back(parts[0]);
    property.copyValue(&parts, &destination);
    EXPECT_EQ(destination, parts) << "both hold the same objects";
    EXPECT_EQ(Part::destroyed, std::vector<std::string>{"own"});

    void* view = property.createValue();
    property.getValue(&parts, view);
    property.destroyValue(view);
    EXPECT_EQ(Part::destroyed.size(), 1u) << "destroying a value destroys no object";
}

TEST_F(OwningVector, AnEmptyElementKeepsTheStreamInStep)
{
    add("a");
    parts.push_back(nullptr);
    add("c");
    MemorySerialiser stream;
    property.save(&parts, stream.writer());
    PartVector loaded;
    property.load(&loaded, stream.reader());
    ASSERT_EQ(loaded.size(), 3u);
    ASSERT_NE(loaded[0], nullptr);
    EXPECT_EQ(loaded[0]->getName(), TOgreName("a"));
    EXPECT_EQ(loaded[1], nullptr);
    ASSERT_NE(loaded[2], nullptr);
    EXPECT_EQ(loaded[2]->getName(), TOgreName("c"));
    EXPECT_TRUE(stream.atEnd());
    property.clearElements(&loaded);
}

TEST(ObjectRefVector, ElementsAreHeldByValue)
{
    PropertySystem system;
    ObjectRefVectorProperty<RecordVector> property(0, sizeof(RecordVector), 0, TOgreName("Records"), "",
                                                   TOgreName());
    EXPECT_EQ(property.getElementProperty()->getType(), PT_Object);
    RecordVector value;
    property.fromString("ContainerTestRecord,x,y", &value);
    EXPECT_EQ(value.size(), 3u);
    EXPECT_TRUE(value[0].getName().isNone()) << "pieces give default elements";
    property.fromString(",", &value);
    EXPECT_TRUE(value.empty());
    property.addElement(&value, "a", "b");
    EXPECT_EQ(property.toString(&value), "ContainerTestRecord");

    RecordVector source(2);
    source[0].setName(TOgreName("first"));
    source[0].weight = 5;
    source[1].setName(TOgreName("second"));
    RecordVector copy;
    property.copyValue(&source, &copy);
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[0].weight, 5) << "a whole element is copied";

    MemorySerialiser empty;
    RecordVector none;
    property.save(&none, empty.writer());
    EXPECT_EQ(empty.bytes(), bytesOf<std::uint32_t>(0));

    MemorySerialiser stream;
    property.save(&source, stream.writer());
    RecordVector loaded;
    property.load(&loaded, stream.reader());
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].getName(), TOgreName("first"));
    EXPECT_EQ(loaded[0].weight, 5);
    EXPECT_EQ(loaded[1].getName(), TOgreName("second"));
}
} // namespace
