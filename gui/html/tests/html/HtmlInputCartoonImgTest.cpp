#include "HtmlGuiFixture.h"

#include "gui/html/HtmlCtrl.h"
#include "gui/html/HtmlInputCartoonImg.h"
#include "gui/html/HtmlItemEventArgs.h"

#include "engine/canvas/html/TagInput.h"

#include <CEGUI/TplWindowProperty.h>

using namespace CEGUI;

namespace {
// Stands in for the animated-image widget: its two properties are all the cell uses.
class FakeCartoon : public Window
{
public:
    static const String WidgetTypeName;
    FakeCartoon(const String& type, const String& name) : Window(type, name)
    {
        const String propertyOrigin("FakeCartoon");
        CEGUI_DEFINE_PROPERTY(FakeCartoon, String, "CartoonImage", "", &FakeCartoon::addFrame,
                              &FakeCartoon::firstFrame, "");
        CEGUI_DEFINE_PROPERTY(FakeCartoon, float, "RangeTime", "", &FakeCartoon::setRangeTime,
                              &FakeCartoon::getRangeTime, 500.0f);
    }
    void addFrame(const String& frame) { frames.push_back(frame); }
    String firstFrame() const { return frames.empty() ? String() : frames.front(); }
    void setRangeTime(float time) { rangeTime = time; }
    float getRangeTime() const { return rangeTime; }

    std::vector<String> frames;
    float rangeTime = 500.0f;
};
const String FakeCartoon::WidgetTypeName("Test/CartoonImg");

class HtmlInputCartoonImgTest : public HtmlGuiTest::HtmlTest
{
protected:
    void SetUp() override
    {
        HtmlGuiTest::HtmlTest::SetUp();
        if (!WindowFactoryManager::getSingleton().isFactoryPresent(FakeCartoon::WidgetTypeName))
            WindowFactoryManager::addFactory<TplWindowFactory<FakeCartoon>>();
        HtmlManager::getSingleton().setInputMapping("cartoonimg", "cartoonimg", FakeCartoon::WidgetTypeName);
    }
    void TearDown() override
    {
        HtmlManager::getSingleton().setInputMapping("cartoonimg", "cartoonimg", "CEGUI/CartoonImg");
        HtmlGuiTest::HtmlTest::TearDown();
    }
};

TEST_F(HtmlInputCartoonImgTest, FramesIntervalAndEvents)
{
    auto* ctrl = create<HtmlCtrl>("CEGUI/HtmlCtrl", "Pics", 300, 100);
    ctrl->setText("<input type=\"cartoonimg\" name=\"star\" icon=\"star\" cnt=\"3\" value=\"0.5\" id=\"9\" "
                  "width=\"16\" height=\"16\" visible=\"false\"/>"
                  "<input type=\"cartoonimg\" name=\"none\" icon=\"x\" cnt=\"\"/>"
                  "<input type=\"cartoonimg\" name=\"huge\" icon=\"x\" cnt=\"2000000000\"/>");
    auto* star = dynamic_cast<FakeCartoon*>(ctrl->getChild("star"));
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->frames, (std::vector<String>{"star1", "star2", "star3"}));
    EXPECT_FLOAT_EQ(star->rangeTime, 0.5f);
    EXPECT_TRUE(star->isAlwaysOnTop());
    EXPECT_TRUE(star->isMousePassThroughEnabled());
    EXPECT_TRUE(star->isVisible());  // "visible" is not applied to animated images
    EXPECT_EQ(star->getPixelSize(), Sizef(16, 16));
    auto* none = dynamic_cast<FakeCartoon*>(ctrl->getChild("none"));
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->frames.empty());
    EXPECT_EQ(none->getPixelSize(), Sizef(0, 0));
    // A frame count from markup is bounded: it cannot stall the GUI.
    EXPECT_EQ(static_cast<FakeCartoon*>(ctrl->getChild("huge"))->frames.size(), 1000u);

    std::vector<std::pair<String, int>> fired;
    for (const String& name : {HtmlCtrl::EventCarImgClicked, HtmlCtrl::EventCarImgMouseEnter}) {
        ctrl->subscribeEvent(name, [&fired, name](const EventArgs& args) {
            const auto& item = static_cast<const HtmlItemEventArgs&>(args);
            fired.emplace_back(name + ":" + item.text, item.id);
            return true;
        });
    }
    MouseEventArgs click(star);
    click.button = RightButton;
    star->fireEvent(Window::EventMouseClick, click, Window::EventNamespace);
    star->fireEvent(Window::EventMouseEntersArea, click, Window::EventNamespace);
    EXPECT_EQ(fired, (std::vector<std::pair<String, int>>{{"EventCarImgClicked:star", 9},
                                                           {"EventCarImgMouseEnter:star", 9}}));
}

TEST_F(HtmlInputCartoonImgTest, AWindowWithoutTheAnimatedImagePropertiesIsRefused)
{
    Ogre::TagInput tag;
    tag.name = u"pic";
    HtmlInputCartoonImg cell(&tag, "DefaultWindow");
    cell.setParentWindow(sheet);
    EXPECT_THROW(cell.layout(100, true, -1), GenericException);
    EXPECT_EQ(cell.getWidget(), nullptr);
    EXPECT_FALSE(sheet->isChild("pic"));
}
}  // namespace
