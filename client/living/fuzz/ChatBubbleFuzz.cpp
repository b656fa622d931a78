// The chat bubble's HTML and emote expansion against arbitrary chat text and link spans:
// the text never opens markup of its own, and nothing reads outside the text.
#include "client/living/head/ChatBubble.h"

#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // [link count][count x (start, end, 10 colour bytes)][text]
    if (size < 1)
        return 0;
    ChatMessageView message;
    const std::size_t count = data[0] % 5;
    std::size_t at = 1;
    for (std::size_t i = 0; i < count && at + 12 <= size; ++i, at += 12)
    {
        ChatLinkSpan span;
        span.id = static_cast<std::int32_t>(i);
        span.start = static_cast<std::int8_t>(data[at]);
        span.end = static_cast<std::int8_t>(data[at + 1]);
        std::memcpy(span.colour, data + at + 2, 10);
        message.links.push_back(span);
    }
    message.hasLinks = message.links.empty() ? 0 : 1;
    message.linkCount = static_cast<std::uint8_t>(message.links.size());
    message.text.assign(reinterpret_cast<const char*>(data + at), size - at);

    const std::string html = ChatBubble::composeHtml(message);
    if (!message.hasLinks)
    {
        const std::string opening = "<font name=\"Font4\" align=\"left\" color=\"#fffbcf\">";
        if (html.compare(0, opening.size(), opening) != 0 || html.size() < opening.size() + 7)
            std::abort();
        const std::string body = html.substr(opening.size(), html.size() - opening.size() - 7);
        if (body.find_first_of("<>\"") != std::string::npos)
            std::abort();
    }
    ChatBubble::expandEmotes(html);
    ChatBubble::expandEmotes(message.text);
    return 0;
}
