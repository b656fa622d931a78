#include "GuiFixture.h"

#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "gui/widgets/property/CEGUIBoolProperty.h"
#include "gui/widgets/property/CEGUICompositeProperty.h"
#include "gui/widgets/property/CEGUIEnumProperty.h"
#include "gui/widgets/property/CEGUIImageProperty.h"
#include "gui/widgets/property/CEGUIImageStructProperty.h"
#include "gui/widgets/property/CEGUIStringProperty.h"

#include <CEGUI/ImageManager.h>

#include <memory>

namespace {
template <class P>
std::unique_ptr<P> make(const char* name = "p")
{
    return std::make_unique<P>(0, 0, 0, Ogre::TOgreName(name), "", Ogre::TOgreName());
}

// Saves through one serialiser and loads through another over the same memory.
template <class P, class V>
V streamed(P& property, const V& value)
{
    Ogre::Ext::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(256));
    {
        Ogre::Ext::StreamSerialiser writer(data, Ogre::Ext::StreamSerialiser::ENDIAN_LITTLE, false);
        property.save(&value, writer);
    }
    data->seek(0);
    Ogre::Ext::StreamSerialiser reader(data, Ogre::Ext::StreamSerialiser::ENDIAN_LITTLE, false);
    V out{};
    property.load(&out, reader);
    return out;
}

using PropertyAdaptersTest = GuiTest;

TEST_F(PropertyAdaptersTest, BoolTexts)
{
    auto p = make<Ogre::CEGUIBoolProperty>();
    struct Case {
        const char* text;
        bool value;
    };
    for (const Case& c : {Case{"true", true}, Case{"True", true}, Case{"TRUE", false}, Case{"1", false}}) {
        bool value = !c.value;
        p->fromString(c.text, &value);
        EXPECT_EQ(c.value, value) << c.text;
    }
    bool yes = true;
    EXPECT_EQ("True", p->toString(&yes));
    EXPECT_EQ(0x400u, p->getFlags() & 0x400u);
    EXPECT_EQ(true, streamed(*p, yes));
}

TEST_F(PropertyAdaptersTest, ColourTexts)
{
    auto colour = make<Ogre::CEGUIColourProperty>();
    CEGUI::Colour c(0.2f, 0.2f, 0.2f, 0.2f);
    colour->fromString("", &c);
    EXPECT_EQ("FF000000", colour->toString(&c));
    c = CEGUI::Colour(1.0f, 0.5f, 0.0f, 1.0f);
    EXPECT_EQ("FFFF7F00", colour->toString(&c));
    // Streamed component by component, red first.
    const CEGUI::Colour back = streamed(*colour, c);
    EXPECT_EQ(c, back);
    ASSERT_EQ(4u, colour->getSubProperties().size());
    EXPECT_EQ("0.5", colour->getSubProperties()[1]->toString(&c));

    auto rect = make<Ogre::CEGUIColourRectProperty>();
    CEGUI::ColourRect r;
    rect->fromString("FF00FF00", &r);
    EXPECT_EQ("tl:FF00FF00 tr:FF00FF00 bl:FF00FF00 br:FF00FF00", rect->toString(&r));
    rect->fromString("tl:FFFFFFFF", &r);
    EXPECT_EQ("tl:FFFFFFFF tr:FF000000 bl:FF000000 br:FF000000", rect->toString(&r));
}

TEST_F(PropertyAdaptersTest, ImageNames)
{
    CEGUI::ImageManager::getSingleton().create("BasicImage", "set/img");
    auto p = make<Ogre::CEGUIImageProperty>();
    const CEGUI::Image* a = nullptr;
    const CEGUI::Image* b = nullptr;
    p->fromString("set.img", &a);
    p->fromString(" set:set image:img", &b);
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(a, b);
    EXPECT_EQ("set.img", p->toString(&a));
    p->fromString("nothere.img", &a);
    EXPECT_EQ(nullptr, a);
    EXPECT_EQ("", p->toString(&a));

    auto names = make<Ogre::CEGUIImageStructProperty>();
    Ogre::CEGUIImageStructProperty::Names n;
    names->fromString("a.b.c", &n);
    EXPECT_EQ("b.c", std::string(n.second.c_str()));
    n.second.clear();
    EXPECT_EQ("", names->toString(&n));
    names->fromString("s." + std::string(128, 'x'), &n);  // longer than the names' 127 bytes
    EXPECT_TRUE(n.first.empty());
    CEGUI::ImageManager::getSingleton().destroy("set/img");
}

TEST_F(PropertyAdaptersTest, EnumerationTables)
{
    auto p = make<Ogre::CEGUIVerticalAlignmentProperty>();
    std::int32_t v = 2;
    p->fromString("bottom", &v);
    EXPECT_EQ(0, v);
    EXPECT_EQ("Top", p->toString(&v));
    p->fromString("Bottom", &v);
    EXPECT_EQ(2, v);
    v = 7;
    EXPECT_EQ("", p->toString(&v));
}

TEST_F(PropertyAdaptersTest, UnifiedValuesRoundTripAndNest)
{
    auto p = make<Ogre::CEGUIURectProperty>();
    const CEGUI::URect rect(CEGUI::UDim(0.123456f, 12.5f), CEGUI::UDim(1.0f / 3.0f, -4), CEGUI::UDim(0.5f, 1e6f),
                            CEGUI::UDim(1, 2));
    CEGUI::URect back;
    p->fromString(p->toString(&rect), &back);
    for (int i = 0; i < 8; ++i) {
        float a[8], b[8];
        Ogre::CEGUIURectTraits::toFloats(rect, a);
        Ogre::CEGUIURectTraits::toFloats(back, b);
        EXPECT_NEAR(a[i], b[i], std::abs(a[i]) * 1e-5f) << i;
    }
    EXPECT_EQ(rect, streamed(*p, rect));

    // Min / X / offset reaches one float of the eight.
    Ogre::Property* min = p->getSubProperties().at(0);
    Ogre::Property* x = min->getSubProperties().at(0);
    Ogre::Property* offset = x->getSubProperties().at(1);
    EXPECT_EQ("offset", offset->getName().toString());
    CEGUI::URect edited = rect;
    offset->fromString("99", offset->getFieldAddress(x->getFieldAddress(min->getFieldAddress(&edited))));
    EXPECT_EQ(CEGUI::UDim(0.123456f, 99), edited.d_min.d_x);
    EXPECT_EQ(rect.d_min.d_y, edited.d_min.d_y);
    EXPECT_EQ(rect.d_max, edited.d_max);

    // A box text naming the sides in another order stops at the first mismatch.
    auto box = make<Ogre::CEGUIUBoxProperty>();
    CEGUI::UBox b;
    box->fromString("{top:{1,2},bottom:{3,4},left:{5,6},right:{7,8}}", &b);
    EXPECT_EQ(CEGUI::UDim(1, 2), b.d_top);
    EXPECT_EQ(CEGUI::UDim(0, 0), b.d_left);
    EXPECT_EQ(CEGUI::UDim(0, 0), b.d_bottom);
}

TEST_F(PropertyAdaptersTest, ChineseTextSurvivesAStream)
{
    auto p = make<Ogre::CEGUIStringProperty>();
    CEGUI::String text;
    p->fromString(u8"中文 text", &text);
    EXPECT_EQ(7u, text.length());
    EXPECT_EQ(text, streamed(*p, text));
    EXPECT_EQ(u8"中文 text", p->toString(&text));
}
}  // namespace

#include "engine/core/property/PropertySet.h"
#include "gui/widgets/property/GuiDataNodes.h"

namespace {
TEST_F(PropertyAdaptersTest, GuiDataNodesCarryGuiKinds)
{
    using namespace Ogre::DataBinding;
    struct Case {
        const Ogre::PropertySet* set;
        const char* name;
        std::int32_t type;
    };
    const Case cases[] = {
        {CEGUIStringData::getStaticPropertySet(), "CEGUIStringData", 8},
        {CEGUIBoolData::getStaticPropertySet(), "CEGUIBoolData", 2},
        {CEGUIURectData::getStaticPropertySet(), "CEGUIURectData", 16},
        {CEGUIColourRectData::getStaticPropertySet(), "CEGUIColourRectData", 18},
    };
    for (const Case& c : cases) {
        ASSERT_NE(nullptr, c.set) << c.name;
        EXPECT_EQ(c.name, c.set->getClassName().toString());
        const Ogre::Property* in = c.set->findOwnProperty(Ogre::TOgreName("in"));
        const Ogre::Property* out = c.set->findOwnProperty(Ogre::TOgreName("out"));
        ASSERT_TRUE(in && out) << c.name;
        EXPECT_EQ(c.type, in->getType()) << c.name;
        EXPECT_EQ(0u, in->getFlags() & Ogre::Property::PF_OUTPUT);
        EXPECT_EQ(Ogre::Property::PF_OUTPUT, out->getFlags() & Ogre::Property::PF_OUTPUT);
    }
    // The GUI bool prints as the GUI does, unlike the engine's bool value.
    CEGUIBoolData value(true);
    EXPECT_EQ("True", CEGUIBoolData::getStaticPropertySet()->findOwnProperty(Ogre::TOgreName("in"))->toString(
                          &value.getValue()));
    EXPECT_TRUE(CEGUIStringData::msClassInfo.isDerivedFrom(&SimpleDataBase::msClassInfo));
}
}  // namespace
