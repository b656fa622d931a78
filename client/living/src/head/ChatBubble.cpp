#include "client/living/head/ChatBubble.h"

#include "client/living/head/HeadPanelEnv.h"
#include "client/living/head/IHeadWindows.h"
#include "tessel/string/StringUtil.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

namespace
{
ChatBubble::EmoteLookup g_emotes;
ChatBubble::SecondsClock g_seconds;

const char* const kPlainOpening = "<font name=\"Font4\" align=\"left\" color=\"#fffbcf\">";
const char* const kClosing = "</font>";
const char* const kWhiteOpening = "<font name = \"Font4\" color=\"#ffffff\" >";
const char* const kLinkPart1 = "<a href=\"#\" value=\"";
const char* const kLinkPart2 = "\" id=\"";
const char* const kLinkPart3 = "\" ><font name = \"Font4\" color=\"";
const char* const kLinkPart4 = "\">";
const char* const kLinkClosing = "</font></a>";

// Chat text is the players': it may not open tags of its own.
std::string escaped(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        switch (c)
        {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
            break;
        }
    return out;
}

// Only "#" and six hex digits reach the attribute.
std::string safeColour(const char (&colour)[11])
{
    std::string c(colour, strnlen(colour, sizeof colour));
    bool ok = c.size() == 7 && c[0] == '#';
    for (std::size_t i = 1; ok && i < c.size(); ++i)
        ok = std::isxdigit(static_cast<unsigned char>(c[i])) != 0;
    return ok ? c : std::string("#ffffff");
}

std::string narrow(const std::u16string& text, std::size_t from, std::size_t count)
{
    return Tessel::StringUtil::utf16ToGbk(text.substr(from, count));
}

std::string areaRect(std::int32_t w, std::int32_t h)
{
    char text[96];
    std::snprintf(text, sizeof text, "{{0,0},{0,0},{0,%d},{0,%d}}", w, h);
    return text;
}
} // namespace

void ChatBubble::setEmoteLookup(EmoteLookup lookup)
{
    g_emotes = std::move(lookup);
}
void ChatBubble::setSecondsClock(SecondsClock clock)
{
    g_seconds = std::move(clock);
}

std::string ChatBubble::composeHtml(const ChatMessageView& message)
{
    if (!message.hasLinks)
        return kPlainOpening + escaped(message.text) + kClosing;
    const std::u16string n = Tessel::StringUtil::gbkToUtf16(message.text);
    const auto length = static_cast<std::int64_t>(n.size());
    std::string out;
    std::int64_t prev = 0;
    const std::size_t count = std::min<std::size_t>(message.linkCount, message.links.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        const ChatLinkSpan& link = message.links[i];
        const std::int64_t start = link.start, end = link.end;
        const bool last = i + 1 == count;
        if (end - start < 0 || start - prev < 0 || end > length)
        {
            // A skipped last span still lets the text after the previous one show.
            if (last && prev < length)
                out += kWhiteOpening +
                       escaped(narrow(n, static_cast<std::size_t>(prev), std::u16string::npos)) + kClosing;
            continue;
        }
        const std::string before =
            narrow(n, static_cast<std::size_t>(prev), static_cast<std::size_t>(start - prev));
        const std::string linked =
            narrow(n, static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
        std::string after;
        if (last)
            after = narrow(n, static_cast<std::size_t>(end), std::u16string::npos);
        else
            prev = end;
        const std::string id = std::to_string(link.id);
        out += kWhiteOpening + escaped(before) + kClosing + kLinkPart1 + id + kLinkPart2 + id + kLinkPart3 +
               safeColour(link.colour) + kLinkPart4 + escaped(linked) + kLinkClosing + kWhiteOpening +
               escaped(after) + kClosing;
    }
    return out;
}

std::string ChatBubble::expandEmotes(const std::string& text)
{
    std::string out, pending;
    for (std::size_t i = 0; i < text.size() && text[i] != '\0';)
    {
        if (text[i] != '@')
        {
            pending += text[i++];
            continue;
        }
        out += pending;
        pending.clear();
        ++i;
        std::int64_t id = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        {
            // Digits beyond the id's range are skipped with the rest.
            if (id < 100000000)
                id = id * 10 + (text[i] - '0');
            ++i;
        }
        ChatEmote emote;
        if (g_emotes && g_emotes(static_cast<std::int32_t>(id), emote))
        {
            char tag[512];
            std::snprintf(tag, sizeof tag,
                          "<input name=\"\" value=\"%f\" width=\"%d\" height=\"%d\" icon=\"%s\" cnt=\"%d\" "
                          "type=\"cartoonimg\" ></input>",
                          static_cast<double>(emote.frameValue), emote.width, emote.height,
                          emote.icon.c_str(), emote.frameCount);
            out += tag;
        }
    }
    return out + pending;
}

void ChatBubble::bubbleSize(std::int32_t tw, float exact, std::int32_t c, std::int32_t& width,
                            std::int32_t& height)
{
    if (tw <= 3 * c)
    {
        height = 38;
        width = 3 * c + 20;
    }
    else if (tw <= 11 * c)
    {
        height = 38;
        width = static_cast<std::int32_t>(exact + 20.0f);
    }
    else
    {
        // Beyond 33 characters the text wraps into the largest bubble rather than none.
        height = tw <= 22 * c ? 59 : (tw <= 33 * c ? 73 : 87);
        width = 11 * c + 20;
    }
}

void ChatBubble::compose(const ChatMessageView& message, HeadBubbleEntry& entry)
{
    IHeadWindows* windows = HeadPanelEnv::windows();
    if (!windows)
        return;
    const std::string html = composeHtml(message);
    HeadWindow* frame = windows->create("VizeZida/ComposeImage1", "");
    if (!frame)
        return;
    HeadWindow* control = windows->create("VizeZida/HtmlCtrl", "");
    if (!control)
    {
        windows->destroy(frame);
        return;
    }
    windows->setProperty(control, "Font", "Font4");
    m_charWidth = static_cast<std::int32_t>(windows->textExtent(control, "测"));
    const float exact = windows->textExtent(control, message.text);
    const auto tw = static_cast<std::int32_t>(exact);
    windows->addToRoot(frame);
    std::int32_t w = 0, h = 0;
    bubbleSize(tw, exact, m_charWidth, w, h);
    const std::string expanded = expandEmotes(html);
    windows->setVisible(frame, true);
    if (expanded == html)
        windows->setProperty(control, "Area", areaRect(w - 20, h - 10));
    else
        windows->setProperty(control, "Area", areaRect(w + 40, h + 20));
    windows->setProperty(control, "Position", "{{0,10},{0,10}}");
    windows->addFilteredHtml(control, expanded, 1);
    float cw = 0.0f, ch = 0.0f;
    windows->contentSize(control, cw, ch);
    windows->setProperty(
        control, "Area",
        areaRect(static_cast<std::int32_t>(cw + 2.0f), static_cast<std::int32_t>(ch + 2.0f)));
    windows->setProperty(control, "Position", "{{0,10},{0,10}}");
    windows->contentSize(control, cw, ch);
    windows->setProperty(
        frame, "Area",
        areaRect(static_cast<std::int32_t>(cw + 20.0f), static_cast<std::int32_t>(ch + 20.0f)));
    windows->addChild(frame, control);
    const std::int64_t now = g_seconds ? g_seconds() : static_cast<std::int64_t>(std::time(nullptr));
    entry.window = frame;
    entry.time = static_cast<std::uint32_t>(now);
    entry.height = h;
    entry.kind = 1;
    // The composer may go before its window: the click reaches it through its handle.
    Tessel::ObjectHandle* record = getHandle();
    record->addRef();
    std::shared_ptr<Tessel::ObjectHandle> handle(record, [](Tessel::ObjectHandle* h) { h->release(); });
    windows->onLinkClicked(control,
                           [handle](std::int32_t id)
                           {
                               ChatBubble* self = ChatBubble::fromRecord(handle.get());
                               return self ? self->onLinkClicked(id) : false;
                           });
}

// The chat system's link table is not built yet: no link is found.
bool ChatBubble::onLinkClicked(std::int32_t value)
{
    return value != 0;
}
