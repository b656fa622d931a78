#include "GuiFixture.h"

#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "gui/widgets/ProgressBarEx.h"
#include "gui/widgets/property/CEGUIStringProperty.h"
#include "gui/widgets/property/PropertySet.h"
#include "gui/widgets/property/PropertySystem.h"
#include "gui/widgets/property/WindowProxy.h"

#include <string>

namespace {
using CEGUI::PropertySystem;
using CEGUI::WindowProxy;

class PropertyRegistryTest : public GuiTest
{
protected:
    static PropertySystem& registry() { return PropertySystem::getSingleton(); }
    static CEGUI::Window* create(const char* type)
    {
        return CEGUI::WindowManager::getSingleton().createWindow(type);
    }
    static std::vector<std::string> mirrorNames(const Ogre::PropertySet& set)
    {
        std::vector<std::string> names;
        for (const Ogre::Property* p : set.getProperties())
            names.push_back(p->getName().toString());
        return names;
    }
};

TEST_F(PropertyRegistryTest, WindowsOfOneTypeShareOneClass)
{
    CEGUI::Window* a = create("CEGUI/ProgressBarEx");
    CEGUI::Window* b = create("CEGUI/ProgressBarEx");
    CEGUI::Ext::PropertySet* cls = registry().getClassOf(*a);
    EXPECT_EQ(cls, registry().getClassOf(*b));
    EXPECT_EQ("ProgressBarEx.Window.Base", std::string(cls->getName().c_str()));
    EXPECT_EQ(cls->getEngineSet(),
              Ogre::PropertySystem::getSingletonPtr()->getPropertySet(Ogre::TOgreName("ProgressBarEx.Window.Base")));
    EXPECT_EQ(cls->getEngineSet(), WindowProxy::of(a)->getPropertySet());
    EXPECT_EQ("Window.Base", std::string(registry().getClassOf(*sheet)->getName().c_str()));
}

TEST_F(PropertyRegistryTest, InheritedMirrorsListFirst)
{
    CEGUI::Window* bar = create("CEGUI/ProgressBarEx");
    const Ogre::PropertySet& own = *registry().getClassOf(*bar)->getEngineSet();
    const Ogre::PropertySet& window = *registry().getPropertySet(PropertySystem::WindowPath)->getEngineSet();
    const std::vector<std::string> names = mirrorNames(own);
    const std::vector<std::string> inherited = mirrorNames(window);
    ASSERT_GT(names.size(), inherited.size());
    EXPECT_EQ(inherited, std::vector<std::string>(names.begin(), names.begin() + inherited.size()));
    EXPECT_NE(names.end(), std::find(names.begin() + inherited.size(), names.end(), "MaxProgress"));
    // A mirror names the class that added its property as its own.
    EXPECT_EQ("Window.Base", own.findOwnProperty(Ogre::TOgreName("Alpha"))->getGroupName().toString());
    const Ogre::Property* max = own.findOwnProperty(Ogre::TOgreName("MaxProgress"));
    EXPECT_EQ("ProgressBarEx.Window.Base", max->getGroupName().toString());
    EXPECT_EQ(0x40000u, max->getFlags() & 0x40000u);
}

TEST_F(PropertyRegistryTest, AddingAPresentNameThrowsAndChangesNothing)
{
    CEGUI::Ext::PropertySet* cls = registry().getClassOf(*sheet);
    const std::size_t count = cls->getProperties().size();
    const std::size_t mirrors = cls->getEngineSet()->size();
    try {
        cls->addProperty(cls->findProperty("Alpha"), true);
        FAIL() << "a present name must throw";
    } catch (const CEGUI::AlreadyExistsException& e) {
        EXPECT_EQ("A Property named 'Alpha' already exists in the PropertySet.", e.getMessage());
    }
    EXPECT_THROW(cls->addProperty(nullptr, true), CEGUI::NullObjectException);
    EXPECT_EQ(count, cls->getProperties().size());
    EXPECT_EQ(mirrors, cls->getEngineSet()->size());
    EXPECT_THROW(registry().createPropertySet("Window.Base"), CEGUI::AlreadyExistsException);
}

TEST_F(PropertyRegistryTest, AccessByNameNamesTheClassOnFailure)
{
    sheet->setAlpha(0.5f);
    EXPECT_EQ("0.5", std::string(registry().getProperty(*sheet, "Alpha").c_str()));
    registry().setProperty(*sheet, "Alpha", "0.25");
    EXPECT_FLOAT_EQ(0.25f, sheet->getAlpha());
    try {
        registry().getProperty(*sheet, "X");
        FAIL();
    } catch (const CEGUI::UnknownObjectException& e) {
        EXPECT_EQ("There is no Property named 'X' available in the set.Window.Base", e.getMessage());
    }
    try {
        registry().setProperty(*sheet, "X", "V");
        FAIL();
    } catch (const CEGUI::UnknownObjectException& e) {
        EXPECT_EQ("There is no Property named 'X' available in the set.V Window.Base", e.getMessage());
    }
}

TEST_F(PropertyRegistryTest, AreaMirrorChangesOneFloatOfEight)
{
    const CEGUI::URect area(CEGUI::UDim(0.1f, 1), CEGUI::UDim(0.2f, 2), CEGUI::UDim(0.3f, 3), CEGUI::UDim(0.4f, 4));
    sheet->setArea(area);
    WindowProxy* proxy = WindowProxy::of(sheet);
    ASSERT_TRUE(proxy->setPropertyByPath("Area.Min.X.Offset", "7"));
    CEGUI::URect expected = area;
    expected.d_min.d_x.d_offset = 7;
    EXPECT_EQ(expected, sheet->getArea());
    std::string text;
    ASSERT_TRUE(proxy->getPropertyByPath("Area.Max.Y.Scale", text));
    EXPECT_EQ("0.4", text);
}

TEST_F(PropertyRegistryTest, TypedAndStringMirrors)
{
    WindowProxy* proxy = WindowProxy::of(sheet);
    const Ogre::PropertySet& set = *proxy->getPropertySet();
    const Ogre::Property* parser = set.findOwnProperty(Ogre::TOgreName("TextParserType"));
    ASSERT_NE(nullptr, parser);
    std::int32_t value = 0;
    parser->getValue(proxy->getPropertyBase(), &value);
    EXPECT_EQ(2, value);
    EXPECT_EQ("Basic", parser->toString(proxy->getPropertyBase()));

    // A property without a typed mirror goes through its text.
    ASSERT_TRUE(proxy->setPropertyByPath("TooltipText", "hint"));
    EXPECT_EQ("hint", std::string(sheet->getTooltipText().c_str()));
    CEGUI::Property* tooltip = registry().getClassOf(*sheet)->findProperty("TooltipText");
    EXPECT_EQ(registry().getMirror(tooltip), registry().getMirror(tooltip));

    // Each mirror leads back to its GUI property; one that stands for none is refused by name.
    EXPECT_EQ(registry().getClassOf(*sheet)->findProperty("Alpha"),
              registry().findProperty(set.findOwnProperty(Ogre::TOgreName("Alpha"))));
    const Ogre::CEGUIStringProperty loose(0, 0, 0, Ogre::TOgreName("Loose"), "", Ogre::TOgreName());
    try {
        registry().getPropertyByMirror(*sheet, &loose);
        FAIL() << "a mirror without a GUI property must throw";
    } catch (const CEGUI::UnknownObjectException& e) {
        EXPECT_EQ("There is no CEGUI Property named 'Loose' available in the OgreProperty.", e.getMessage());
    }
}

TEST_F(PropertyRegistryTest, ProgressBarMirrorsUseTheBarsAccessors)
{
    auto* bar = static_cast<CEGUI::ProgressBarEx*>(create("CEGUI/ProgressBarEx"));
    WindowProxy* proxy = WindowProxy::of(bar);
    ASSERT_TRUE(proxy->setPropertyByPath("MaxProgress", "40"));
    EXPECT_FLOAT_EQ(40, bar->getMaxProgress());
    ASSERT_TRUE(proxy->setPropertyByPath("CaptionFontScale.Y", "2"));
    EXPECT_EQ(CEGUI::Vector2f(1, 2), bar->getCaptionFontScale());
    ASSERT_TRUE(proxy->setPropertyByPath("ImageColour.TopRight.A", "0.5"));
    EXPECT_FLOAT_EQ(0.5f, bar->getImageColour().d_top_right.getAlpha());
    EXPECT_FLOAT_EQ(1.0f, bar->getImageColour().d_top_left.getAlpha());
    std::string text;
    ASSERT_TRUE(proxy->getPropertyByPath("GracefullyChange", text));
    EXPECT_EQ("False", text);
    const Ogre::Property* max = proxy->getPropertySet()->findOwnProperty(Ogre::TOgreName("MaxProgress"));
    EXPECT_EQ(6, max->getType());  // a real, not the text of one
}

TEST_F(PropertyRegistryTest, DeriveAndUnderive)
{
    CEGUI::Window* w = child(sheet, "W", 0, 0, 1, 1);
    EXPECT_NE(nullptr, registry().derivePropertyClass(*w, "Extra"));
    EXPECT_EQ("Extra.Window.Base", std::string(registry().getClassOf(*w)->getName().c_str()));
    CEGUI::Window* v = child(sheet, "V", 0, 0, 1, 1);
    EXPECT_EQ(nullptr, registry().derivePropertyClass(*v, "Extra"));  // created once

    struct Case {
        const char* name;
        bool moved;
    };
    for (const Case& c : {Case{"Ext", false}, Case{"Window", false}, Case{"Extra.Window.Base", false}}) {
        EXPECT_EQ(c.moved, registry().underivePropertyClass(*w, c.name)) << c.name;
        EXPECT_EQ("Extra.Window.Base", std::string(registry().getClassOf(*w)->getName().c_str())) << c.name;
    }
    EXPECT_TRUE(registry().underivePropertyClass(*w, "Extra"));
    EXPECT_EQ("Window.Base", std::string(registry().getClassOf(*w)->getName().c_str()));

    // Releasing also destroys the class left behind; its mirrors stay with the registry.
    registry().derivePropertyClass(*w, "Brief");
    ASSERT_NE(nullptr, registry().getPropertySet("Brief.Window.Base"));
    EXPECT_TRUE(registry().releasePropertyClass(*w, "Brief"));
    EXPECT_EQ(nullptr, registry().getPropertySet("Brief.Window.Base"));
    EXPECT_NE(nullptr, registry().getMirror(registry().getClassOf(*w)->findProperty("Alpha")));
}

TEST_F(PropertyRegistryTest, ProxiesAreDroppedWithTheirWindows)
{
    CEGUI::Window* w = child(sheet, "W", 0, 0, 1, 1);
    const std::size_t before = WindowProxy::count();
    WindowProxy* proxy = WindowProxy::of(w);
    EXPECT_EQ(proxy, WindowProxy::of(w));
    EXPECT_EQ(before + 1, WindowProxy::count());
    EXPECT_TRUE(proxy->isKindOf(&WindowProxy::msClassInfo));
    CEGUI::WindowManager::getSingleton().destroyWindow(w);
    EXPECT_EQ(before, WindowProxy::count());
}
}  // namespace
