#include "GuiFixture.h"

#include "gui/widgets/ProgressBarEx.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using CEGUI::ProgressBarEx;

namespace {
class ProgressBarExTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        bar = static_cast<ProgressBarEx*>(
            CEGUI::WindowManager::getSingleton().createWindow(ProgressBarEx::WidgetTypeName, "Bar"));
        sheet->addChild(bar);
        for (const CEGUI::String* name : {&ProgressBarEx::EventProgressChanged, &ProgressBarEx::EventProgressDone,
                                          &ProgressBarEx::EventProgressPartlyDone}) {
            const std::string text = name->c_str();
            bar->subscribeEvent(*name, [this, text](const CEGUI::EventArgs&) {
                events.push_back(text);
                return true;
            });
        }
    }

    ProgressBarEx* bar = nullptr;
    std::vector<std::string> events;
};

TEST_F(ProgressBarExTest, DefaultTextsEqualTheInitialValues)
{
    // A bar written with only its changed properties must load back the same.
    for (const char* name :
         {"MaxProgress", "CurrentProgress", "TargetProgress", "ProgressBarImage", "ImageColour", "ProgressType",
          "Direction", "CaptionShowType", "CaptionFontScale", "CaptionAlignType", "ProgressTime", "GracefullyChange",
          "ProgressDoneType", "CaptionColour", "FireEventWhenProgressChanged", "FireEventWhenProgressDone",
          "FireEventWhenProgressPartlyDone"}) {
        EXPECT_TRUE(bar->isPropertyDefault(name)) << name << " reads " << bar->getProperty(name);
    }
    EXPECT_EQ("100", bar->getProperty("MaxProgress"));
    EXPECT_EQ("1", bar->getProperty("ProgressTime"));
    bar->setProperty("MaxProgress", "40");
    EXPECT_FALSE(bar->isPropertyDefault("MaxProgress"));
}

TEST_F(ProgressBarExTest, SettersClampAndRaise)
{
    struct Case {
        const char* property;
        const char* value;
        float max, target, current;
    };
    const Case cases[] = {
        {"TargetProgress", "150", 100, 100, 0},
        {"TargetProgress", "-5", 100, 0, 0},
        {"CurrentProgress", "150", 150, 0, 150},
        {"MaxProgress", "0", 1, 0, 0},
        {"MaxProgress", "-3", 1, 0, 0},
    };
    for (const Case& c : cases) {
        ProgressBarEx* b = static_cast<ProgressBarEx*>(
            CEGUI::WindowManager::getSingleton().createWindow(ProgressBarEx::WidgetTypeName));
        b->setProperty(c.property, c.value);
        EXPECT_FLOAT_EQ(c.max, b->getMaxProgress()) << c.property << "=" << c.value;
        EXPECT_FLOAT_EQ(c.target, b->getTargetProgress()) << c.property << "=" << c.value;
        EXPECT_FLOAT_EQ(c.current, b->getProgress()) << c.property << "=" << c.value;
        CEGUI::WindowManager::getSingleton().destroyWindow(b);
    }
    // Lowering the maximum below the target pulls the target, and the current value only above it.
    bar->setTargetProgress(60);
    bar->setProgress(30);
    bar->setMaxProgress(40);
    EXPECT_FLOAT_EQ(40, bar->getTargetProgress());
    EXPECT_FLOAT_EQ(30, bar->getProgress());
    bar->setMaxProgress(100);
    bar->setTargetProgress(60);
    bar->setProgress(70);
    bar->setMaxProgress(40);
    EXPECT_FLOAT_EQ(40, bar->getProgress());
    bar->setProgressTime(-4);
    EXPECT_FLOAT_EQ(4, bar->getProgressTime());
    EXPECT_FLOAT_EQ(0, bar->getProgress());
}

TEST_F(ProgressBarExTest, TimedMoveReachesTargetAndRestarts)
{
    bar->setProperty("FireEventWhenProgressPartlyDone", "True");
    bar->setProgressDoneType(ProgressBarEx::PDT_RESTART);
    bar->setGracefullyChange(true);
    bar->setProgressTime(2);
    bar->updateSelf(0.5f);  // nothing moves yet: the target is 0
    EXPECT_TRUE(events.empty());
    bar->setTargetProgress(100);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        bar->updateSelf(0.5f);
        seen.push_back(bar->getProgress());
    }
    EXPECT_EQ((std::vector<float>{25, 50, 75, 100}), seen);
    EXPECT_EQ(std::vector<std::string>{"ProgressDone"}, events);  // exact landing: no partly-done
    bar->updateSelf(0.5f);
    EXPECT_FLOAT_EQ(0, bar->getProgress());
    EXPECT_FLOAT_EQ(100, bar->getTargetProgress());
    bar->updateSelf(0.5f);
    EXPECT_FLOAT_EQ(25, bar->getProgress());
}

TEST_F(ProgressBarExTest, OvershootFiresPartlyDoneAndDoneInOneStep)
{
    bar->setFireEventWhenProgressPartlyDone(true);
    bar->setGracefullyChange(true);
    bar->setProgressTime(2);
    bar->setTargetProgress(100);
    for (int i = 0; i < 6; ++i)
        bar->updateSelf(0.3f);
    EXPECT_NEAR(90, bar->getProgress(), 1e-3);
    EXPECT_TRUE(events.empty());
    bar->updateSelf(0.3f);
    EXPECT_FLOAT_EQ(100, bar->getProgress());
    EXPECT_EQ((std::vector<std::string>{"ProgressPartlyDone", "ProgressDone"}), events);
}

TEST_F(ProgressBarExTest, ZeroProgressTimeArrivesAtOnceWithoutNaN)
{
    bar->setGracefullyChange(true);
    bar->setProgressTime(0);
    bar->setTargetProgress(40);
    bar->updateSelf(0.0f);
    EXPECT_FLOAT_EQ(40, bar->getProgress());
    bar->setTargetProgress(10);
    bar->updateSelf(0.1f);
    EXPECT_FLOAT_EQ(10, bar->getProgress());
}

TEST_F(ProgressBarExTest, JumpWithoutGracefulChangeAndDoneActions)
{
    bar->setFireEventWhenProgressChanged(true);
    bar->setTargetProgress(50);
    bar->updateSelf(0.1f);
    EXPECT_FLOAT_EQ(50, bar->getProgress());
    EXPECT_EQ(std::vector<std::string>{"ProgressChanged"}, events);

    bar->setProgressDoneType(ProgressBarEx::PDT_HIDE);
    bar->setTargetProgress(100);
    bar->updateSelf(0.1f);  // reaches the maximum: done
    EXPECT_TRUE(bar->isVisible());
    bar->updateSelf(0.1f);  // the action runs on the next step
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(1, std::count(events.begin(), events.end(), "ProgressDone"));
}

TEST_F(ProgressBarExTest, CaptionTexts)
{
    struct Case {
        int type;
        float current, max;
        const char* text;
    };
    const Case cases[] = {
        {ProgressBarEx::CST_VALUE, 37.6f, 100, "38 / 100"},
        {ProgressBarEx::CST_PERCENT, 1, 3, "33.3%"},
        {ProgressBarEx::CST_TIME_LEFT, 25, 100, "7.5"},
        {ProgressBarEx::CST_NONE, 25, 100, ""},
        {0, 25, 100, ""},  // out of range
    };
    bar->setProgressTime(10);
    for (const Case& c : cases) {
        bar->setMaxProgress(c.max);
        bar->setProgress(c.current);
        bar->setCaptionShowType(c.type);
        EXPECT_EQ(c.text, bar->getCaptionText()) << c.type;
    }
}

TEST_F(ProgressBarExTest, CaptionIsAlignedByTheTextDrawn)
{
    bar->setFont("TestFont");
    bar->setArea(CEGUI::URect(CEGUI::UDim(0, 0), CEGUI::UDim(0, 0), CEGUI::UDim(0, 200), CEGUI::UDim(0, 20)));
    bar->setProgress(37.6f);
    bar->setCaptionShowType(ProgressBarEx::CST_VALUE);
    const CEGUI::Font& font = CEGUI::FontManager::getSingleton().get("TestFont");
    const float drawn = font.getTextExtent("38 / 100");
    ASSERT_NE(drawn, font.getTextExtent("38/100"));
    bar->setCaptionAlignType(ProgressBarEx::CAT_RIGHT);
    EXPECT_FLOAT_EQ(200 - drawn, bar->getCaptionPosition().d_x);
    bar->setCaptionAlignType(ProgressBarEx::CAT_CENTRE);
    EXPECT_FLOAT_EQ(100 - drawn / 2, bar->getCaptionPosition().d_x);
    EXPECT_FLOAT_EQ((20 - font.getFontHeight()) / 2, bar->getCaptionPosition().d_y);
}

TEST_F(ProgressBarExTest, PropertyTextForms)
{
    bar->setProperty("GracefullyChange", "true");
    EXPECT_EQ("True", bar->getProperty("GracefullyChange"));
    bar->setProperty("GracefullyChange", "TRUE");
    EXPECT_EQ("False", bar->getProperty("GracefullyChange"));
    bar->setProperty("ImageColour", "FF00FF00");
    EXPECT_EQ("tl:FF00FF00 tr:FF00FF00 bl:FF00FF00 br:FF00FF00", bar->getProperty("ImageColour"));
    bar->setProperty("ProgressBarImage", "NoSuchSet.Image");
    EXPECT_EQ("", bar->getProperty("ProgressBarImage"));
}
}  // namespace
