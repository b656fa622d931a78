#include "GuiFixture.h"

#include "gui/widgets/GrayRenderEffect.h"
#include "gui/widgets/ListboxItemsProperty.h"
#include "gui/widgets/WindowContainerMirrors.h"
#include "gui/widgets/WindowExtensions.h"
#include "gui/widgets/property/WindowProxy.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <CEGUI/widgets/Listbox.h>

#include <CEGUI/WindowRendererSets/Core/Module.h>

namespace {
using CEGUI::WindowExtensions;

// The least looks a list box needs to hold items: its two scrollbars and their parts.
const char* const kLooks = R"(<?xml version="1.0" ?>
<Falagard version="7">
  <WidgetLook name="Test/Scrollbar">
    <NamedArea name="ThumbTrackArea"><Area>
      <Dim type="LeftEdge"><AbsoluteDim value="0" /></Dim><Dim type="TopEdge"><AbsoluteDim value="0" /></Dim>
      <Dim type="Width"><UnifiedDim scale="1" type="Width" /></Dim><Dim type="Height"><UnifiedDim scale="1" type="Height" /></Dim>
    </Area></NamedArea>
    <Child type="CEGUI/Thumb" nameSuffix="__auto_thumb__" />
    <Child type="CEGUI/PushButton" nameSuffix="__auto_incbtn__" />
    <Child type="CEGUI/PushButton" nameSuffix="__auto_decbtn__" />
    <StateImagery name="Enabled" /><StateImagery name="Disabled" />
  </WidgetLook>
  <WidgetLook name="Test/Listbox">
    <NamedArea name="ItemRenderingArea"><Area>
      <Dim type="LeftEdge"><AbsoluteDim value="0" /></Dim><Dim type="TopEdge"><AbsoluteDim value="0" /></Dim>
      <Dim type="Width"><UnifiedDim scale="1" type="Width" /></Dim><Dim type="Height"><UnifiedDim scale="1" type="Height" /></Dim>
    </Area></NamedArea>
    <Child type="Test/Scrollbar" nameSuffix="__auto_vscrollbar__" />
    <Child type="Test/Scrollbar" nameSuffix="__auto_hscrollbar__" />
    <StateImagery name="Enabled" /><StateImagery name="Disabled" />
  </WidgetLook>
</Falagard>)";

class WindowExtensionsTest : public GuiTest
{
protected:
    static CEGUI::Listbox* createListbox()
    {
        CEGUI::WindowFactoryManager& factories = CEGUI::WindowFactoryManager::getSingleton();
        if (!factories.isFalagardMappedType("Test/Listbox")) {
            getWindowRendererFactoryModule().registerAllFactories();
            CEGUI::WidgetLookManager::getSingleton().parseLookNFeelSpecificationFromString(kLooks);
            factories.addFalagardWindowMapping("Test/Scrollbar", "CEGUI/Scrollbar", "Test/Scrollbar", "Core/Scrollbar");
            factories.addFalagardWindowMapping("Test/Listbox", "CEGUI/Listbox", "Test/Listbox", "Core/Listbox");
        }
        return static_cast<CEGUI::Listbox*>(CEGUI::WindowManager::getSingleton().createWindow("Test/Listbox"));
    }
};

TEST_F(WindowExtensionsTest, TextParserType)
{
    CEGUI::Window* w = child(sheet, "W", 0, 0, 10, 10);
    EXPECT_EQ("Basic", w->getProperty("TextParserType"));
    struct Case {
        const char* set;
        const char* reads;
        bool parsing;
    };
    const Case cases[] = {
        {"html", "Basic", true},  // exact comparison
        {"Default", "Default", false},
        {"Html", "Html", true},  // no HTML parser yet: parsed as Basic, reads back Html
        {"Basic", "Basic", true},
        {"whatever", "Basic", true},
    };
    for (const Case& c : cases) {
        w->setProperty("TextParserType", c.set);
        EXPECT_EQ(c.reads, w->getProperty("TextParserType")) << c.set;
        EXPECT_EQ(c.parsing, w->isTextParsingEnabled()) << c.set;
        EXPECT_EQ(nullptr, w->getCustomRenderedStringParser()) << c.set;
    }
    w->setProperty("TextParsingEnabled", "false");
    EXPECT_EQ("Default", w->getProperty("TextParserType"));
    w->setProperty("TextParsingEnabled", "true");
    EXPECT_EQ("Basic", w->getProperty("TextParserType"));
}

TEST_F(WindowExtensionsTest, GeometryRenderEffectType)
{
    CEGUI::Window* w = child(sheet, "W", 0, 0, 10, 10);
    EXPECT_EQ("", w->getProperty("GeometryRenderEffectType"));
    w->setProperty("GeometryRenderEffectType", "GrayRenderEffect");
    EXPECT_EQ("GrayRenderEffect", w->getProperty("GeometryRenderEffectType"));
    CEGUI::RenderEffect* first = w->getGeometryBuffer().getRenderEffect();
    ASSERT_NE(nullptr, first);

    try {
        w->setProperty("GeometryRenderEffectType", "x");
        FAIL() << "an unknown effect must throw";
    } catch (const CEGUI::UnknownObjectException& e) {
        EXPECT_EQ("No RenderEffect has been registered with the name 'x'", e.getMessage());
    }
    EXPECT_EQ(first, w->getGeometryBuffer().getRenderEffect());

    // A replaced effect is destroyed: the manager no longer knows it.
    w->setProperty("GeometryRenderEffectType", "GrayRenderEffect");
    EXPECT_NE(first, w->getGeometryBuffer().getRenderEffect());
    EXPECT_THROW(CEGUI::RenderEffectManager::getSingleton().destroy(*first), CEGUI::InvalidRequestException);

    w->setProperty("GeometryRenderEffectType", "");
    EXPECT_EQ(nullptr, w->getGeometryBuffer().getRenderEffect());
    EXPECT_EQ("", w->getProperty("GeometryRenderEffectType"));
    w->setProperty("GeometryRenderEffectType", "");  // nothing to remove: no failure

    // A window's effect goes with the window.
    CEGUI::Window* gone = child(sheet, "Gone", 0, 0, 10, 10);
    gone->setProperty("GeometryRenderEffectType", "GrayRenderEffect");
    CEGUI::RenderEffect* effect = gone->getGeometryBuffer().getRenderEffect();
    CEGUI::WindowManager::getSingleton().destroyWindow(gone);
    EXPECT_THROW(CEGUI::RenderEffectManager::getSingleton().destroy(*effect), CEGUI::InvalidRequestException);

    // A window drawing to a surface of its own ignores the property.
    CEGUI::Window* own = child(sheet, "Own", 0, 0, 10, 10);
    own->setUsingAutoRenderingSurface(true);
    own->setProperty("GeometryRenderEffectType", "GrayRenderEffect");
    EXPECT_EQ("", own->getProperty("GeometryRenderEffectType"));
}

TEST_F(WindowExtensionsTest, ContainerPropertiesAreInertAndNotWritten)
{
    CEGUI::Window* w = child(sheet, "W", 0, 0, 10, 10);
    child(w, "A", 0, 0, 1, 1);
    for (const char* name : {"Children", "Events"}) {
        w->setProperty(name, "A");
        EXPECT_EQ("", w->getProperty(name)) << name;
    }
    w->getChildAtIdx(0)->setText("t");
    const CEGUI::String xml = CEGUI::WindowManager::getSingleton().getLayoutAsString(*w);
    ASSERT_NE(CEGUI::String::npos, xml.find("\"t\""));
    EXPECT_EQ(CEGUI::String::npos, xml.find("Children"));
    EXPECT_EQ(CEGUI::String::npos, xml.find("\"Events\""));
}

TEST_F(WindowExtensionsTest, ChildrenAndEventsMirrors)
{
    CEGUI::Window* w = child(sheet, "W", 0, 0, 10, 10);
    child(w, "First", 0, 0, 1, 1);
    child(w, "Second", 0, 0, 1, 1);
    CEGUI::WindowProxy* proxy = CEGUI::WindowProxy::of(w);
    std::string text;
    ASSERT_TRUE(proxy->getPropertyByPath("Children", text));
    ASSERT_EQ(0u, text.find("First,WindowProxy"));
    EXPECT_NE(std::string::npos, text.find(";Second,WindowProxy"));

    ASSERT_TRUE(proxy->getPropertyByPath("Events", text));
    EXPECT_EQ("", text);
    // Names only: code is refused before it reaches a script module.
    EXPECT_TRUE(proxy->setPropertyByPath("Events", "Clicked,os.execute('x')"));
    // A plain name needs a script module, which the test has not.
    EXPECT_THROW(proxy->setPropertyByPath("Events", "Clicked,Login.onClick"), CEGUI::InvalidRequestException);
    struct Case {
        const char* name;
        bool ok;
    };
    for (const Case& c : {Case{"onClick", true}, Case{"Login.onClick", true}, Case{"a.b_2", true}, Case{"", false},
                          Case{"2a", false}, Case{"a..b", false}, Case{"a.", false}, Case{"f()", false},
                          Case{"a b", false}})
        EXPECT_EQ(c.ok, CEGUI::WindowEventsMirror::isFunctionName(c.name)) << c.name;
}

TEST_F(WindowExtensionsTest, ListboxItemsText)
{
    CEGUI::Listbox* list = createListbox();
    EXPECT_TRUE(list->isPropertyPresent("Items"));
    EXPECT_EQ("", CEGUI::ListboxItemsProperty::getText(*list));
    CEGUI::ListboxItemsProperty::setText(*list, "a,b,c");
    EXPECT_EQ("a,b,c", CEGUI::ListboxItemsProperty::getText(*list));
    CEGUI::ListboxItemsProperty::setText(*list, "x,y");
    EXPECT_EQ((std::vector<std::string>{"x", "y"}), CEGUI::ListboxItemsProperty::getTexts(*list));
    CEGUI::ListboxItemsProperty::setText(*list, "");
    EXPECT_EQ(0u, list->getItemCount());
    list->setProperty("Items", "q");
    EXPECT_EQ("", list->getProperty("Items"));
    EXPECT_EQ(0u, list->getItemCount());
    CEGUI::WindowManager::getSingleton().destroyWindow(list);
}

TEST_F(WindowExtensionsTest, ListboxItemsMirror)
{
    CEGUI::Listbox* list = createListbox();
    CEGUI::WindowProxy* proxy = CEGUI::WindowProxy::of(list);
    ASSERT_TRUE(proxy->setPropertyByPath("Items", "a,b,c"));
    std::string text;
    ASSERT_TRUE(proxy->getPropertyByPath("Items", text));
    EXPECT_EQ("a,b,c", text);
    ASSERT_TRUE(proxy->setPropertyByPath("Items", "x,y"));
    EXPECT_EQ((std::vector<std::string>{"x", "y"}), CEGUI::ListboxItemsProperty::getTexts(*list));

    // A stream appends to the items there are.
    const Ogre::Property* items = proxy->getPropertySet()->findOwnProperty(Ogre::TOgreName("Items"));
    ASSERT_NE(nullptr, items);
    Ogre::Ext::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(64));
    {
        Ogre::Ext::StreamSerialiser writer(data, Ogre::Ext::StreamSerialiser::ENDIAN_LITTLE, false);
        items->save(proxy->getPropertyBase(), writer);
    }
    data->seek(0);
    Ogre::Ext::StreamSerialiser reader(data, Ogre::Ext::StreamSerialiser::ENDIAN_LITTLE, false);
    items->load(proxy->getPropertyBase(), reader);
    EXPECT_EQ((std::vector<std::string>{"x", "y", "x", "y"}), CEGUI::ListboxItemsProperty::getTexts(*list));
    CEGUI::WindowManager::getSingleton().destroyWindow(list);
}
}  // namespace
