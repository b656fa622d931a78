#include "GuiFixture.h"

#include "gui/widgets/CIrregularImageButton.h"
#include "gui/widgets/CartoonImg.h"
#include "gui/widgets/FalagardSimpleStaticText.h"
#include "gui/widgets/GrayRenderEffect.h"
#include "gui/widgets/property/WindowProxy.h"

#include <vector>

namespace {
template <class T>
T* create(const CEGUI::String& type)
{
    return static_cast<T*>(CEGUI::WindowManager::getSingleton().createWindow(type));
}

using SmallWidgetsTest = GuiTest;

TEST_F(SmallWidgetsTest, CartoonFramesAdvanceAfterTheRangeTime)
{
    auto* img = create<CEGUI::CartoonImg>(CEGUI::CartoonImg::WidgetTypeName);
    EXPECT_EQ("500", img->getProperty("RangeTime"));
    for (const char* frame : {"set:S image:a", "set:S image:b", "set:S image:c"})
        img->setProperty("CartoonImage", frame);
    EXPECT_EQ(3u, img->getFrameCount());
    EXPECT_EQ("set:S image:a", img->getProperty("CartoonImage"));

    img->setProperty("RangeTime", "0.5");
    std::vector<int> frames;
    for (int i = 0; i < 9; ++i) {
        img->updateSelf(0.25f);
        frames.push_back(img->getCurrentFrame());
    }
    // A difference of exactly 0.5 does not switch; after the last frame comes the first.
    EXPECT_EQ((std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 0}), frames);
    CEGUI::WindowManager::getSingleton().destroyWindow(img);
}

TEST_F(SmallWidgetsTest, IrregularButtonHitsWhereTheMaskIsSolid)
{
    auto* button = create<CEGUI::CIrregularImageButton>(CEGUI::CIrregularImageButton::WidgetTypeName);
    button->setArea(CEGUI::URect(CEGUI::UDim(0, 0), CEGUI::UDim(0, 0), CEGUI::UDim(0, 4), CEGUI::UDim(0, 2)));
    sheet->addChild(button);
    const CEGUI::Vector2f origin = button->getUnclippedOuterRect().get().getPosition();
    auto at = [&](float x, float y) { return button->isHit(CEGUI::Vector2f(origin.d_x + x, origin.d_y + y)); };

    // Before the first draw the whole rectangle is the button.
    EXPECT_TRUE(at(0.5f, 0.5f));
    EXPECT_TRUE(at(3.5f, 1.5f));

    // Row 0: 0, 254, 1, 255; row 1: 255, 255, 0, 0.
    button->takeMask({0, 254, 1, 255, 255, 255, 0, 0}, 4, 2, false);
    struct Case {
        float x, y;
        bool hit;
    };
    const Case unflipped[] = {{0.5f, 0.5f, false}, {1.5f, 0.5f, false}, {2.5f, 0.5f, true},
                              {3.5f, 0.5f, true},  {0.5f, 1.5f, true},  {2.5f, 1.5f, false},
                              {4.5f, 0.5f, false}};
    for (const Case& c : unflipped)
        EXPECT_EQ(c.hit, at(c.x, c.y)) << c.x << "," << c.y;
    // The mask is taken once.
    button->takeMask(std::vector<std::uint8_t>(8, 255), 4, 2, false);
    EXPECT_FALSE(at(0.5f, 0.5f));
    CEGUI::WindowManager::getSingleton().destroyWindow(button);
}

TEST_F(SmallWidgetsTest, IrregularButtonMaskOfALargerFlippedTexture)
{
    auto* button = create<CEGUI::CIrregularImageButton>(CEGUI::CIrregularImageButton::WidgetTypeName);
    button->setArea(CEGUI::URect(CEGUI::UDim(0, 0), CEGUI::UDim(0, 0), CEGUI::UDim(0, 3), CEGUI::UDim(0, 1)));
    sheet->addChild(button);
    const CEGUI::Vector2f origin = button->getUnclippedOuterRect().get().getPosition();
    auto at = [&](float x, float y) { return button->isHit(CEGUI::Vector2f(origin.d_x + x, origin.d_y + y)); };
    // A 4 x 2 texture behind a 3 x 1 window, drawn at one pixel a pixel from its top-left
    // corner and upside down: window row 0 is the texture's last row, not one past it.
    button->takeMask({0, 0, 0, 0, 255, 255, 0, 0}, 4, 2, true);
    EXPECT_TRUE(at(0.5f, 0.5f));
    EXPECT_TRUE(at(1.5f, 0.5f));
    EXPECT_FALSE(at(2.5f, 0.5f));
    CEGUI::WindowManager::getSingleton().destroyWindow(button);
}

TEST_F(SmallWidgetsTest, StaticTextVerticalPlacement)
{
    using T = CEGUI::FalagardSimpleStaticText;
    struct Case {
        float areaHeight, textHeight;
        CEGUI::VerticalTextFormatting format;
        float top;
    };
    const Case cases[] = {
        {20, 15, CEGUI::VTF_CENTRE_ALIGNED, 13},  // 2.5 rounds to 3
        {20, 25, CEGUI::VTF_CENTRE_ALIGNED, 7},   // -2.5 rounds to -3
        {20, 15, CEGUI::VTF_BOTTOM_ALIGNED, 15},
        {20, 15, CEGUI::VTF_TOP_ALIGNED, 10},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.top, T::textTop(10, c.areaHeight, c.textHeight, c.format)) << c.textHeight;
}

TEST_F(SmallWidgetsTest, RegisteredTypes)
{
    for (const char* type : {"CEGUI/ProgressBarEx", "CEGUI/IrregularImageButton", "CEGUI/CartoonImg",
                             "CEGUI/EditboxEx"})
        EXPECT_TRUE(CEGUI::WindowFactoryManager::getSingleton().isFactoryPresent(type)) << type;
    for (const char* type : {"Falagard/EditboxEx", "Falagard/SimpleStaticText"})
        EXPECT_TRUE(CEGUI::WindowRendererManager::getSingleton().isFactoryPresent(type)) << type;
    EXPECT_TRUE(CEGUI::RenderEffectManager::getSingleton().isEffectAvailable("GrayRenderEffect"));
}

TEST_F(SmallWidgetsTest, GrayEffectWithoutItsProgramChangesNothing)
{
    CEGUI::RenderEffect& effect = CEGUI::RenderEffectManager::getSingleton().create("GrayRenderEffect", sheet);
    auto& gray = dynamic_cast<CEGUI::GrayRenderEffect&>(effect);
    EXPECT_FALSE(gray.hasProgram());
    EXPECT_EQ(1, gray.getPassCount());
    gray.performPreRenderFunctions(0);
    gray.performPostRenderFunctions();
    CEGUI::RenderEffectManager::getSingleton().destroy(effect);
}
}  // namespace

namespace {
// A static-text look with no scrollbar children: the simple renderer needs none.
const char* const kStaticLook = R"(<?xml version="1.0" ?>
<Falagard version="7">
  <WidgetLook name="Test/SimpleStaticText">
    <NamedArea name="WithFrameTextRenderArea"><Area>
      <Dim type="LeftEdge"><AbsoluteDim value="0" /></Dim><Dim type="TopEdge"><AbsoluteDim value="0" /></Dim>
      <Dim type="Width"><UnifiedDim scale="1" type="Width" /></Dim><Dim type="Height"><UnifiedDim scale="1" type="Height" /></Dim>
    </Area></NamedArea>
    <StateImagery name="Enabled" /><StateImagery name="Disabled" />
    <StateImagery name="EnabledFrame" /><StateImagery name="DisabledFrame" />
    <StateImagery name="EnabledBackground" /><StateImagery name="DisabledBackground" />
    <StateImagery name="WithFrameEnabledBackground" /><StateImagery name="WithFrameDisabledBackground" />
    <StateImagery name="NoFrameEnabledBackground" /><StateImagery name="NoFrameDisabledBackground" />
  </WidgetLook>
</Falagard>)";

TEST_F(SmallWidgetsTest, SimpleStaticTextFormatsWithoutScrollbars)
{
    if (!CEGUI::WidgetLookManager::getSingleton().isWidgetLookAvailable("Test/SimpleStaticText"))
        CEGUI::WidgetLookManager::getSingleton().parseLookNFeelSpecificationFromString(kStaticLook);
    context().setRootWindow(sheet);
    CEGUI::Window* text = child(sheet, "Text", 0, 0, 200, 40);
    text->setWindowRenderer(CEGUI::FalagardSimpleStaticText::TypeName);
    text->setLookNFeel("Test/SimpleStaticText");
    text->setFont("TestFont");
    text->setText("two words");
    auto* renderer = static_cast<CEGUI::FalagardSimpleStaticText*>(text->getWindowRenderer());
    // Asked before any drawing: formatted on demand, no scrollbar looked for.
    EXPECT_GT(renderer->getVerticalTextExtent(), 0.0f);
    EXPECT_EQ(CEGUI::VTF_CENTRE_ALIGNED, renderer->getVerticalFormatting());
    EXPECT_EQ(CEGUI::HTF_LEFT_ALIGNED, renderer->getHorizontalFormatting());
    EXPECT_NO_THROW(CEGUI::System::getSingleton().renderAllGUIContexts());
    EXPECT_EQ(0u, text->getChildCount());

    // The engine reaches the renderer's values through the window.
    CEGUI::WindowProxy* proxy = CEGUI::WindowProxy::of(text);
    ASSERT_TRUE(proxy->setPropertyByPath("VertFormatting", "BottomAligned"));
    EXPECT_EQ(CEGUI::VTF_BOTTOM_ALIGNED, renderer->getVerticalFormatting());
    ASSERT_TRUE(proxy->setPropertyByPath("TextColours.TopLeft.A", "0.5"));
    EXPECT_FLOAT_EQ(0.5f, renderer->getTextColours().d_top_left.getAlpha());
    EXPECT_FLOAT_EQ(1.0f, renderer->getTextColours().d_bottom_right.getAlpha());
    std::string value;
    ASSERT_TRUE(proxy->getPropertyByPath("HorzFormatting", value));
    EXPECT_EQ("LeftAligned", value);
    const CEGUI::Font& font = CEGUI::FontManager::getSingleton().get("TestFont");
    EXPECT_FLOAT_EQ(font.getTextExtent("two words"), renderer->getHorizontalTextExtent());

    // A changed text is formatted again at the next drawing.
    text->setText("two words and more");
    CEGUI::System::getSingleton().renderAllGUIContexts();
    EXPECT_FLOAT_EQ(font.getTextExtent("two words and more"), renderer->getHorizontalTextExtent());
}
}  // namespace
