// The head panels on an 800 x 600 viewport: where each places its parts, the blood bar's
// windows, the floating combat text's elements, the float text and the pool.
#include "HeadFakes.h"
#include "LivingFakes.h"
#include "client/living/head/CBloodBar.h"
#include "client/living/head/CFeetDownPanel.h"
#include "client/living/head/CFeetDownText.h"
#include "client/living/head/CFloatText.h"
#include "client/living/head/CHeadUpIconPanel.h"
#include "client/living/head/CTeamLeaderIconPanel.h"
#include "client/living/head/CVipIconPanel.h"
#include "client/living/head/HeadPanelPool.h"
#include "engine/canvas/overlay/PanelOverlayElement.h"
#include "engine/canvas/overlay/TextAreaOverlayElement.h"
#include "tessel/string/StringUtil.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
using Ogre::OverlayElement;

// A panel whose parts a test builds by hand.
struct ProbePanel : CAnimation
{
    ProbePanel() : CAnimation(nullptr) {}
    OverlayElement* text(float w, float h)
    {
        m_textElement = new Ogre::TextAreaOverlayElement(Ogre::TOgreName("ProbeText"));
        m_textElement->setMetricsMode(OverlayElement::GMM_PIXELS);
        m_textElement->setDimensions(w, h);
        return m_textElement;
    }
    OverlayElement* frame(float w, float h)
    {
        m_frameElement = new Ogre::TextAreaOverlayElement(Ogre::TOgreName("ProbeFrame"));
        m_frameElement->setMetricsMode(OverlayElement::GMM_PIXELS);
        m_frameElement->setDimensions(w, h);
        m_frameElement->addChild(m_textElement);
        return m_frameElement;
    }
    OverlayElement* suffix()
    {
        m_suffixElement = new Ogre::TextAreaOverlayElement(Ogre::TOgreName("ProbeSuffix"));
        m_textElement->addChild(m_suffixElement);
        return m_suffixElement;
    }
};

std::string caption(OverlayElement* e)
{
    return Tessel::StringUtil::utf16ToGbk(static_cast<Ogre::TextAreaOverlayElement*>(e)->getCaption());
}

struct HeadPanelsTest : ::testing::Test
{
    HeadScreen screen;
};
} // namespace

TEST_F(HeadPanelsTest, BaseCentresTheTextWithOrWithoutAFrame)
{
    ProbePanel bare;
    OverlayElement* text = bare.text(100, 20);
    OverlayElement* suffix = bare.suffix();
    bare.setScreenPosition(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(text->getLeft(), 350.0f);
    EXPECT_FLOAT_EQ(text->getTop(), 300.0f);
    EXPECT_FLOAT_EQ(suffix->getLeft(), 100.0f);
    EXPECT_FLOAT_EQ(suffix->getTop(), -3.0f);

    ProbePanel framed;
    OverlayElement* inner = framed.text(40, 10);
    OverlayElement* frame = framed.frame(80, 30);
    framed.setScreenPosition(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(frame->getLeft(), 360.0f);
    EXPECT_FLOAT_EQ(frame->getTop(), 300.0f);
    EXPECT_FLOAT_EQ(inner->getLeft(), 20.0f);
    EXPECT_FLOAT_EQ(inner->getTop(), 0.0f);
}

TEST_F(HeadPanelsTest, AnimationEndWithoutOwnerEmptiesAndKeepsThePanel)
{
    FakeModel model("m");
    ProbePanel panel;
    panel.text(10, 10);
    panel.suffix();
    panel.attachWithFloatText(7, nullptr, &model);
    panel.showFloatText("hi");
    ASSERT_NE(panel.getFloatText(), nullptr);
    HeadWindow* window = static_cast<CFloatText*>(panel.getFloatText())->getWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->html, std::vector<std::string>{"<p>hi</p>"});

    panel.onAnimationEnd();
    EXPECT_EQ(model.stoppedUi, std::vector<std::uint32_t>{7});
    EXPECT_TRUE(window->destroyed);
    EXPECT_EQ(panel.getTextElement(), nullptr);
    EXPECT_EQ(panel.getSuffixElement(), nullptr);
    EXPECT_EQ(panel.getFloatText(), nullptr);
    EXPECT_EQ(panel.getUIAnimationHandle(), 0);
    panel.onAnimationEnd();
    EXPECT_EQ(model.stoppedUi.size(), 1u);
}

TEST_F(HeadPanelsTest, BloodBarWindowsPositionAndProgress)
{
    CBloodBar bar(nullptr, "42");
    HeadWindow* background = screen.windows.named("42/BloodBar_BackGround");
    HeadWindow* progress = screen.windows.named("42/BloodBar_Process");
    HeadWindow* cover = screen.windows.named("42/BloodBar_Cover");
    ASSERT_TRUE(background && progress && cover);
    EXPECT_EQ(background->type, "VizeZida/StaticImage");
    EXPECT_EQ(progress->type, "VizeZida/HPBarEx");
    EXPECT_EQ(background->properties["Image"], "RadorAviz_03/zhandou_xuetiao_1");
    EXPECT_EQ(progress->parent, background);
    EXPECT_EQ(cover->parent, progress);
    EXPECT_FALSE(background->visible);
    EXPECT_EQ(background->width, 62.0f);

    bar.setScreenPosition(0.5f, 0.5f);
    EXPECT_EQ(background->properties["Position"], "{{0,369},{0,330}}");
    // A point behind the camera arrives as the largest float: nothing moves.
    bar.setScreenPosition(std::numeric_limits<float>::max(), 0.5f);
    bar.setScreenPosition(0.5f, -2000.0f);
    EXPECT_EQ(background->properties["Position"], "{{0,369},{0,330}}");

    bar.setProgress(1.0f);
    EXPECT_EQ(progress->properties["CurrentProgress"], "1.000000");
    bar.show();
    EXPECT_TRUE(background->visible && background->active);
    bar.hide();
    EXPECT_FALSE(background->visible);
}

TEST_F(HeadPanelsTest, FeetDownBlockHangsBelowThePointAndCentresNarrowLines)
{
    CFeetDownPanel panel(nullptr);
    OverlayElement* anchor = panel.createAnchor();
    ASSERT_NE(anchor, nullptr);
    CFeetDownText narrow(nullptr, "123456", anchor, 0, 3, "Font9");
    CFeetDownText wide(nullptr, "123456789012", anchor, 1, 3, "Font9");
    ASSERT_EQ(narrow.getContentWidth(), 60.0f);
    panel.setContentWidth(100.0f);
    panel.setScreenPosition(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(anchor->getLeft(), 350.0f);
    EXPECT_FLOAT_EQ(anchor->getTop(), 310.0f);
    EXPECT_FLOAT_EQ(narrow.getElement()->getLeft(), 20.0f);
    EXPECT_FLOAT_EQ(wide.getElement()->getLeft(), 0.0f);
    EXPECT_FLOAT_EQ(wide.getElement()->getTop(), 15.0f);
}

TEST_F(HeadPanelsTest, LineColoursByStyle)
{
    struct Case
    {
        std::int32_t style;
        Ogre::ColourValue colour;
    };
    const Case cases[] = {
        {3, Ogre::ColourValue(112 / 255.0f, 252 / 255.0f, 136 / 255.0f)},
        {7, Ogre::ColourValue(0, 1, 252 / 255.0f)},
        {13, Ogre::ColourValue(0.97f, 0.988f, 0)},
        {16, Ogre::ColourValue(0, 246 / 255.0f, 1)},
        {17, Ogre::ColourValue::White},
        {-1, Ogre::ColourValue::White},
    };
    for (const Case& c : cases)
    {
        CFeetDownText line(nullptr, "a", nullptr, 2, c.style, "Font9");
        EXPECT_EQ(line.getElement()->getColour(), c.colour) << c.style;
        EXPECT_EQ(line.getAnchor(), line.getElement());
    }
    CFeetDownText explicitColour(nullptr, "a", nullptr, 2, 0.1f, 0.2f, 0.3f, 1.0f, "Font9");
    EXPECT_EQ(explicitColour.getElement()->getColour(), Ogre::ColourValue(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_FLOAT_EQ(explicitColour.getElement()->getTop(), 28.0f);
}

TEST_F(HeadPanelsTest, IconsPlacement)
{
    struct Case
    {
        bool flag1, flag2;
        float left;
    };
    for (const Case& c : {Case{false, false, 368.0f}, Case{true, false, 387.2f}, Case{false, true, 387.2f},
                          Case{true, true, 400.0f}})
    {
        CHeadUpIconPanel icon(nullptr, 7);
        icon.setPlacementFlag1(c.flag1);
        icon.setPlacementFlag2(c.flag2);
        icon.setScreenPosition(0.5f, 0.5f);
        EXPECT_FLOAT_EQ(icon.getAnchor()->getLeft(), c.left);
        EXPECT_FLOAT_EQ(icon.getAnchor()->getTop(), 236.0f);
    }
    CHeadUpIconPanel unknown(nullptr, 40);
    EXPECT_EQ(static_cast<Ogre::PanelOverlayElement*>(unknown.getAnchor())->getTextureName().toString(), "");

    CTeamLeaderIconPanel leader(nullptr);
    leader.setPlacementFlag1(true);
    leader.setScreenPosition(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(leader.getAnchor()->getLeft(), 355.0f);
    EXPECT_FLOAT_EQ(leader.getAnchor()->getTop(), 295.0f);
}

TEST_F(HeadPanelsTest, VipIconFollowsOnlyTheCentrePoint)
{
    CVipIconPanel vip(nullptr, 2, 30);
    OverlayElement* a = vip.getAnchor();
    vip.setScreenPosition(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(a->getLeft(), 432.0f);
    EXPECT_FLOAT_EQ(a->getTop(), 310.0f);
    vip.followScreenPosition(0.52f, 0.585f);
    vip.followScreenPosition(0.505f, 0.58f);
    EXPECT_FLOAT_EQ(a->getLeft(), 432.0f);
    vip.followScreenPosition(0.505f, 0.585f);
    EXPECT_FLOAT_EQ(a->getLeft(), 436.0f);
    EXPECT_FLOAT_EQ(a->getTop(), 361.0f);
    EXPECT_EQ(static_cast<Ogre::PanelOverlayElement*>(a)->getTextureName().toString(), "UI_biaoshi_VIP2.png");

    for (std::int32_t level : {0, 6})
    {
        CVipIconPanel none(nullptr, level, 0);
        auto* e = static_cast<Ogre::PanelOverlayElement*>(none.getAnchor());
        EXPECT_EQ(e->getTextureName().toString(), "") << level;
        EXPECT_EQ(e->getUnitWidth(), 36.0f);
        EXPECT_EQ(e->getUnitHeight(), 15.0f);
    }
}

TEST_F(HeadPanelsTest, FloatingCombatTextElements)
{
    ProbePanel critical;
    critical.setupFloatingText("-120", "RedImageFont", true, "招", 10);
    ASSERT_TRUE(critical.getFrameElement() && critical.getTextElement() && critical.getSuffixElement());
    EXPECT_EQ(caption(critical.getFrameElement()), "爆");
    EXPECT_EQ(caption(critical.getTextElement()), "-120");
    EXPECT_EQ(caption(critical.getSuffixElement()), "EH");
    EXPECT_EQ(
        static_cast<Ogre::TextAreaOverlayElement*>(critical.getSuffixElement())->getFontName().toString(),
        "PropertyRestainImageFont");
    EXPECT_EQ(critical.getTextElement()->getParent(), critical.getFrameElement());
    EXPECT_EQ(screen.rooted.back(), critical.getFrameElement()->getName().toString());

    ProbePanel word;
    word.setupFloatingText("9", "GreenImageFont", false, "防", 5);
    EXPECT_EQ(caption(word.getFrameElement()), "防");
    ASSERT_NE(word.getSuffixElement(), nullptr);
    EXPECT_EQ(caption(word.getSuffixElement()), "");

    ProbePanel plain;
    plain.setupFloatingText("7", "BlueImageFont", false, nullptr, 0);
    EXPECT_EQ(plain.getFrameElement(), nullptr);
    EXPECT_EQ(plain.getSuffixElement(), nullptr);
    EXPECT_EQ(screen.rooted.back(), plain.getTextElement()->getName().toString());

    // Frame offsets: 48 under the critical sign, 32 under a word.
    critical.setScreenPosition(0.5f, 0.5f);
    word.setScreenPosition(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(critical.getTextElement()->getTop(), 48.0f);
    EXPECT_FLOAT_EQ(word.getTextElement()->getTop(), 32.0f);

    ProbePanel first, second;
    first.setupFloatingText("1", "RedImageFont", false, nullptr, 0);
    second.setupFloatingText("2", "RedImageFont", false, nullptr, 0);
    const std::string a = first.getTextElement()->getName().toString();
    const std::string b = second.getTextElement()->getName().toString();
    ASSERT_EQ(a.rfind("EffectText", 0), 0u);
    ASSERT_EQ(b.rfind("EffectText", 0), 0u);
    EXPECT_EQ(std::stoul(b.substr(10)), std::stoul(a.substr(10)) + 1);

    ProbePanel none;
    none.setupFloatingText(nullptr, "RedImageFont", true, nullptr, 1);
    none.setupFloatingText("1", nullptr, true, nullptr, 1);
    EXPECT_EQ(none.getTextElement(), nullptr);
    EXPECT_EQ(none.getFrameElement(), nullptr);
}

TEST_F(HeadPanelsTest, RestraintSigns)
{
    const std::pair<int, const char*> cases[] = {
        {1, "E"},  {2, "H"},  {3, "G"},  {4, "F"}, {9, "EF"}, {10, "EH"}, {11, "GF"}, {12, "GH"}, {17, "A"},
        {18, "D"}, {19, "C"}, {20, "B"}, {0, ""},  {5, ""},   {8, ""},    {13, ""},   {21, ""},   {255, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CAnimation::restraintSign(static_cast<std::uint8_t>(c.first)), c.second) << c.first;
}

TEST_F(HeadPanelsTest, FloatTextIsCentredOnItsPoint)
{
    CFloatText text;
    ASSERT_TRUE(text.create("x", 0, 0));
    HeadWindow* w = text.getWindow();
    EXPECT_TRUE(w->wrap);
    EXPECT_FALSE(w->visible);
    EXPECT_TRUE(w->inRoot);
    text.setPosition(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(w->position[0], 0.4375f);
    EXPECT_NEAR(w->position[2], 0.416667f, 1e-5);
    text.setScale(2.0f, 0.5f);
    EXPECT_EQ(w->width, 200.0f);
    EXPECT_EQ(w->height, 50.0f);
}

TEST_F(HeadPanelsTest, PoolReleasesOnceAndDefersAnEndedPanel)
{
    FakeModel model("m");
    {
        HeadPanelPool pool;
        CAnimation* a = pool.createAnimation();
        CAnimation* b = pool.createAnimation();
        Ogre::OverlayElement* anchor = nullptr;
        pool.createFeetDownPanel(nullptr, anchor);
        pool.createFeetDownText(nullptr, "x", anchor, 0, 3, "Font9");
        ASSERT_EQ(pool.size(), 4u);
        pool.release(a);
        pool.release(a);
        pool.release(nullptr);
        EXPECT_EQ(pool.size(), 3u);
        EXPECT_FALSE(pool.holds(a));

        std::vector<CAnimation*> told;
        pool.setEndListener(&told, [&](CAnimation* p) { told.push_back(p); });
        b->attach(5, &pool);
        b->onAnimationEnd();
        EXPECT_EQ(told, std::vector<CAnimation*>{b});
        EXPECT_FALSE(pool.holds(b));
        EXPECT_EQ(pool.size(), 2u);
        // An ended panel handed back again is unknown to the pool.
        pool.release(b);
        pool.setEndListener(&told, nullptr);
    }
    // The panel (first) and its line went with the pool, each once.
}

TEST_F(HeadPanelsTest, PointsBehindTheCameraMoveNoPanel)
{
    CFeetDownPanel block(nullptr);
    block.createAnchor();
    CHeadUpIconPanel icon(nullptr, 7);
    CTeamLeaderIconPanel leader(nullptr);
    CVipIconPanel vip(nullptr, 1, 10);
    ProbePanel text;
    text.text(40, 10);
    std::vector<CAnimation*> panels = {&block, &icon, &leader, &vip, &text};
    auto element = [](CAnimation* p) { return p->getAnchor() ? p->getAnchor() : p->getTextElement(); };
    for (CAnimation* p : panels)
        p->setScreenPosition(0.5f, 0.5f);
    const float huge = std::numeric_limits<float>::max();
    const std::pair<float, float> far[] = {
        {huge, 0.5f}, {0.5f, -huge}, {1300.0f, 0.5f}, {std::numeric_limits<float>::quiet_NaN(), 0.5f}};
    for (CAnimation* p : panels)
    {
        const float left = element(p)->getLeft(), top = element(p)->getTop();
        for (const auto& point : far)
        {
            p->setScreenPosition(point.first, point.second);
            EXPECT_EQ(element(p)->getLeft(), left);
            EXPECT_EQ(element(p)->getTop(), top);
        }
    }
}
