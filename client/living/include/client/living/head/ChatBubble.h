#pragma once
#include "tessel/handle/ObjectHandleBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct HeadWindow;

// One coloured link of a chat message: characters start to end (exclusive) of the text as
// a GUI string, and its key in the chat system's link table.
struct ChatLinkSpan
{
    std::int32_t id = 0;
    std::int32_t start = 0;
    std::int32_t end = 0;
    char colour[11] = {};
};

// The fields of a chat or NPC speech message the bubble composer reads.
struct ChatMessageView
{
    std::string text; // system code page
    std::uint8_t hasLinks = 0;
    std::uint8_t linkCount = 0;
    std::vector<ChatLinkSpan> links;
};

// What a bubble stack holds.
struct HeadBubbleEntry
{
    std::uint32_t time = 0; // calendar seconds
    std::int32_t height = 0;
    std::int32_t kind = 0; // 1 text, 2 emote
    HeadWindow* window = nullptr;
};

// An emote of the chat system's table.
struct ChatEmote
{
    float frameValue = 0.0f;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::string icon;
    std::int32_t frameCount = 0;
};

// Turns a chat or speech message into an HTML bubble window for a bubble stack.
class ChatBubble : public Tessel::ObjectHandleBase<ChatBubble>
{
public:
    // The chat system's emote table; until the chat system is built no emote is known.
    using EmoteLookup = std::function<bool(std::int32_t id, ChatEmote& emote)>;
    using SecondsClock = std::function<std::int64_t()>;

    static void setEmoteLookup(EmoteLookup lookup);
    static void setSecondsClock(SecondsClock clock);

    // Fills the entry with the bubble's frame; an entry left empty when the GUI makes no window.
    void compose(const ChatMessageView& message, HeadBubbleEntry& entry);
    // The bubble's HTML: the text escaped, the links in their colours.
    static std::string composeHtml(const ChatMessageView& message);
    static std::string expandEmotes(const std::string& text);
    // Height and width of the bubble of a text tw pixels wide (exact: untruncated) in
    // characters c pixels wide.
    static void bubbleSize(std::int32_t tw, float exact, std::int32_t c, std::int32_t& width,
                           std::int32_t& height);
    bool onLinkClicked(std::int32_t value);
    std::int32_t getCharWidth() const { return m_charWidth; }

private:
    std::int32_t m_charWidth = 0;
};
