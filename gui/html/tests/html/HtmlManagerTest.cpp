#include "HtmlGuiFixture.h"

using namespace CEGUI;

namespace {
class HtmlManagerTest : public HtmlGuiTest::HtmlTest
{
protected:
    void TearDown() override
    {
        // Back to the sample scheme's settings for the other tests.
        HtmlSchemeReader::loadScheme("Html.scheme", "html");
        HtmlGuiTest::HtmlTest::TearDown();
    }
    static bool scheme(const char* body)
    {
        return HtmlSchemeReader::parseScheme(String("<GUIScheme version=\"5\" name=\"T\">") + body + "</GUIScheme>");
    }
};

TEST_F(HtmlManagerTest, UnmappedTypeThrowsWithTheType)
{
    try {
        HtmlManager::getSingleton().getInputMapping("radio");
        FAIL() << "no exception";
    } catch (const GenericException& e) {
        EXPECT_EQ(e.getMessage(),
                  gbk("请在scheme文件中设置好HtmlMapping，HtmlManager::getInputMapping，无法找到：") + "radio");
    }
}

TEST_F(HtmlManagerTest, SchemeMappingsByAliasOrTargetTheLaterWinning)
{
    ASSERT_TRUE(scheme("<HtmlMapping TargetType=\"button\" Alias=\"go\" WindowType=\"A\"/>"
                       "<HtmlMapping TargetType=\"submit\" Alias=\"go\" WindowType=\"B\"/>"
                       "<HtmlMapping TargetType=\"text\" WindowType=\"C\"/>"
                       "<HtmlMapping TargetType=\"button\" Alias=\"Button\" WindowType=\"D\"/>"));
    HtmlManager& manager = HtmlManager::getSingleton();
    EXPECT_EQ(manager.getInputMapping("go"), HtmlManager::Mapping("submit", "B"));
    EXPECT_EQ(manager.getInputMapping("text"), HtmlManager::Mapping("text", "C"));
    // Exact keys: the capitalised alias is its own entry, the sample "button" stays.
    EXPECT_EQ(manager.getInputMapping("Button").second, "D");
    EXPECT_EQ(manager.getInputMapping("button").second, "CEGUI/PushButton");
    EXPECT_THROW(manager.getInputMapping("GO"), GenericException);
}

TEST_F(HtmlManagerTest, GlobalStyleSetsTheUnderlineFlag)
{
    struct Case
    {
        const char* body;
        bool underline;
    } cases[] = {
        {"<HtmlGlobalStyle DrawHyperlinkUnderline=\"False\"/>", false},
        {"<HtmlGlobalStyle DrawHyperlinkUnderline=\"True\"/>", true},
        {"<HtmlGlobalStyle/>", false},
    };
    for (const Case& c : cases) {
        HtmlManager::getSingleton().setDrawHyperlinkUnderline(!c.underline);
        ASSERT_TRUE(scheme(c.body));
        EXPECT_EQ(HtmlManager::getSingleton().getDrawHyperlinkUnderline(), c.underline) << c.body;
    }
    // A scheme without the element leaves the flag alone.
    HtmlManager::getSingleton().setDrawHyperlinkUnderline(true);
    ASSERT_TRUE(scheme("<HtmlMapping TargetType=\"text\" WindowType=\"CEGUI/Editbox\"/>"));
    EXPECT_TRUE(HtmlManager::getSingleton().getDrawHyperlinkUnderline());
}

TEST_F(HtmlManagerTest, ABadValueSkipsItsElementAndTheRestIsRead)
{
    HtmlManager::getSingleton().setDrawHyperlinkUnderline(false);
    ASSERT_TRUE(scheme("<HtmlGlobalStyle DrawHyperlinkUnderline=\"maybe\"/>"
                       "<HtmlMapping TargetType=\"text\" Alias=\"later\" WindowType=\"E\"/>"));
    EXPECT_FALSE(HtmlManager::getSingleton().getDrawHyperlinkUnderline());
    EXPECT_EQ(HtmlManager::getSingleton().getInputMapping("later").second, "E");
    EXPECT_GE(HtmlGuiTest::guiLog().count("skipped", Errors), 1);
}

TEST_F(HtmlManagerTest, BrokenSchemeTextIsRefusedAndLogged)
{
    EXPECT_FALSE(HtmlSchemeReader::parseScheme("<GUIScheme><HtmlMapping"));
    EXPECT_FALSE(HtmlSchemeReader::loadScheme("missing.scheme", "html"));
    EXPECT_GE(HtmlGuiTest::guiLog().count("not read", Errors), 2);
}
}  // namespace
