// The chat bubble: its HTML, its emotes, its size bands, the windows it composes and the
// stack that shows and expires the bubbles.
#include "client/living/head/ChatBubble.h"
#include "HeadFakes.h"
#include "client/living/head/CAnimation.h"
#include "client/living/head/FaceAndChatBubbleMgr.h"

#include <gtest/gtest.h>

namespace
{
const std::string kPlain = "<font name=\"Font4\" align=\"left\" color=\"#fffbcf\">";
const std::string kWhite = "<font name = \"Font4\" color=\"#ffffff\" >";

ChatLinkSpan span(std::int32_t id, std::int32_t start, std::int32_t end, const char* colour)
{
    ChatLinkSpan s;
    s.id = id;
    s.start = start;
    s.end = end;
    std::snprintf(s.colour, sizeof s.colour, "%s", colour);
    return s;
}

ChatMessageView linked(const std::string& text, std::vector<ChatLinkSpan> links)
{
    ChatMessageView m;
    m.text = text;
    m.hasLinks = 1;
    m.linkCount = static_cast<std::uint8_t>(links.size());
    m.links = std::move(links);
    return m;
}

std::string link(const char* id, const char* colour, const std::string& text)
{
    return std::string("<a href=\"#\" value=\"") + id + "\" id=\"" + id +
           "\" ><font name = \"Font4\" color=\"" + colour + "\">" + text + "</font></a>";
}

struct ChatBubbleTest : ::testing::Test
{
    ChatBubbleTest()
    {
        ChatBubble::setEmoteLookup(
            [](std::int32_t id, ChatEmote& e)
            {
                if (id != 12 && id != 0)
                    return false;
                e = ChatEmote{0.5f, 24, 24, id == 12 ? "smile" : "zero", 4};
                return true;
            });
        ChatBubble::setSecondsClock([this] { return seconds; });
        FaceAndChatBubbleMgr::setSecondsClock([this] { return seconds; });
    }
    ~ChatBubbleTest() override
    {
        ChatBubble::setEmoteLookup(nullptr);
        ChatBubble::setSecondsClock(nullptr);
        FaceAndChatBubbleMgr::setSecondsClock(nullptr);
    }
    HeadScreen screen;
    std::int64_t seconds = 1000;
};
} // namespace

TEST_F(ChatBubbleTest, HtmlOfTextAndLinks)
{
    ChatMessageView plain;
    plain.text = "hello";
    EXPECT_EQ(ChatBubble::composeHtml(plain), kPlain + "hello</font>");

    struct Case
    {
        ChatMessageView message;
        std::string html;
    };
    const Case cases[] = {
        {linked("0123456789", {span(7, 2, 5, "#00ff00")}),
         kWhite + "01</font>" + link("7", "#00ff00", "234") + kWhite + "56789</font>"},
        // The second span starts inside the first: it is skipped, the rest still shows.
        {linked("0123456789", {span(7, 2, 5, "#00ff00"), span(8, 4, 6, "#0000ff")}),
         kWhite + "01</font>" + link("7", "#00ff00", "234") + kWhite + "</font>" + kWhite + "56789</font>"},
        // A span past the end or backwards is skipped.
        {linked("0123", {span(1, 3, 9, "#00ff00")}), kWhite + "0123</font>"},
        {linked("0123", {span(1, 3, 1, "#00ff00")}), kWhite + "0123</font>"},
        // Colours other than # and six hex digits read white; markup in the text is escaped.
        {linked("a<b>", {span(3, 0, 1, "red\" x=\"1")}),
         kWhite + "</font>" + link("3", "#ffffff", "a") + kWhite + "&lt;b&gt;</font>"},
        // Positions count characters, not bytes.
        {linked("你好吗", {span(5, 1, 2, "#abcDEF")}),
         kWhite + "你</font>" + link("5", "#abcDEF", "好") + kWhite + "吗</font>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChatBubble::composeHtml(c.message), c.html) << c.message.text;

    plain.text = "<script>&\"";
    EXPECT_EQ(ChatBubble::composeHtml(plain), kPlain + "&lt;script&gt;&amp;&quot;</font>");
}

TEST_F(ChatBubbleTest, EmoteCodes)
{
    const std::string smile = "<input name=\"\" value=\"0.500000\" width=\"24\" height=\"24\" icon=\"smile\" "
                              "cnt=\"4\" type=\"cartoonimg\" "
                              "></input>";
    const std::string zero = "<input name=\"\" value=\"0.500000\" width=\"24\" height=\"24\" icon=\"zero\" "
                             "cnt=\"4\" type=\"cartoonimg\" "
                             "></input>";
    const std::pair<std::string, std::string> cases[] = {
        {"hi @12!", "hi " + smile + "!"}, {"@a", zero + "a"},        {"x@99y", "xy"},
        {"no code", "no code"},           {"@12@12", smile + smile},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChatBubble::expandEmotes(c.first), c.second) << c.first;
    // Long texts are expanded whole.
    const std::string longText(3000, 'a');
    EXPECT_EQ(ChatBubble::expandEmotes(longText + "@12"), longText + smile);
}

TEST_F(ChatBubbleTest, SizeBands)
{
    struct Case
    {
        std::int32_t tw;
        std::int32_t width, height;
    };
    for (const Case& c : {Case{30, 56, 38}, Case{36, 56, 38}, Case{100, 120, 38}, Case{200, 152, 59},
                          Case{300, 152, 73}, Case{400, 152, 87}, Case{402, 152, 87}, Case{900, 152, 87}})
    {
        std::int32_t w = 0, h = 0;
        ChatBubble::bubbleSize(c.tw, static_cast<float>(c.tw), 12, w, h);
        EXPECT_EQ(w, c.width) << c.tw;
        EXPECT_EQ(h, c.height) << c.tw;
    }
}

TEST_F(ChatBubbleTest, ComposesAFrameAroundTheHtml)
{
    ChatBubble composer;
    ChatMessageView message;
    message.text = "hello";
    screen.windows.extents["hello"] = 100.0f;
    HeadBubbleEntry entry;
    composer.compose(message, entry);
    ASSERT_NE(entry.window, nullptr);
    EXPECT_EQ(composer.getCharWidth(), 12);
    EXPECT_EQ(entry.height, 38);
    EXPECT_EQ(entry.kind, 1);
    EXPECT_EQ(entry.time, 1000u);
    HeadWindow* frame = entry.window;
    ASSERT_EQ(screen.windows.made.size(), 2u);
    HeadWindow* control = screen.windows.made[1].get();
    EXPECT_EQ(frame->type, "VizeZida/ComposeImage1");
    EXPECT_EQ(control->type, "VizeZida/HtmlCtrl");
    EXPECT_EQ(control->parent, frame);
    EXPECT_TRUE(frame->inRoot && frame->visible);
    EXPECT_EQ(control->properties["Font"], "Font4");
    EXPECT_EQ(control->mask, 1);
    ASSERT_EQ(control->html.size(), 1u);
    const auto cw = control->html[0].size();
    EXPECT_EQ(control->properties["Area"], "{{0,0},{0,0},{0," + std::to_string(cw + 2) + "},{0,22}}");
    EXPECT_EQ(frame->properties["Area"], "{{0,0},{0,0},{0," + std::to_string(cw + 20) + "},{0,40}}");
    ASSERT_TRUE(control->click);
    EXPECT_FALSE(control->click(0));

    screen.windows.refused["VizeZida/HtmlCtrl"] = true;
    HeadBubbleEntry none;
    composer.compose(message, none);
    EXPECT_EQ(none.window, nullptr);
}

TEST_F(ChatBubbleTest, StackKeepsThreeAndExpiresAfterFiveSeconds)
{
    CAnimation panel(nullptr);
    ChatMessageView message;
    for (const char* text : {"one", "two", "three", "four"})
    {
        message.text = text;
        panel.addChatText(message);
        ++seconds;
    }
    ASSERT_EQ(panel.getChatBubbles().size(), 3u);
    // The oldest went when the fourth came.
    EXPECT_TRUE(screen.windows.made[0]->destroyed);
    panel.setScreenPosition(0.5f, 0.5f);
    // Newest lowest: each stands one bubble height above the one after it.
    EXPECT_EQ(panel.getChatBubbles().at(2).window->properties["Position"], "{{0,375},{0,262}}");
    EXPECT_EQ(panel.getChatBubbles().at(1).window->properties["Position"], "{{0,375},{0,224}}");
    panel.addChatEmote(3);
    EXPECT_EQ(panel.getChatBubbles().size(), 3u);

    seconds = 1000 + 1 + 5; // "two" is five seconds old
    panel.setScreenPosition(0.5f, 0.5f);
    EXPECT_EQ(panel.getChatBubbles().size(), 2u);
    seconds += 10;
    panel.setScreenPosition(0.5f, 0.5f);
    EXPECT_EQ(panel.getChatBubbles().size(), 0u);
}
