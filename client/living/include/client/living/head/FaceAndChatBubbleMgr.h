#pragma once
#include "client/living/head/ChatBubble.h"

#include <cstdint>
#include <deque>
#include <functional>

// A stack of at most three bubbles over a head, laid out upward from a point; a bubble
// goes after 5 seconds.
class FaceAndChatBubbleMgr
{
public:
    using SecondsClock = std::function<std::int64_t()>;

    FaceAndChatBubbleMgr() = default;
    ~FaceAndChatBubbleMgr();
    FaceAndChatBubbleMgr(const FaceAndChatBubbleMgr&) = delete;
    FaceAndChatBubbleMgr& operator=(const FaceAndChatBubbleMgr&) = delete;

    static void setSecondsClock(SecondsClock clock);

    void push(const HeadBubbleEntry& entry);
    void place(std::int32_t x, std::int32_t y);
    void expire();
    std::size_t size() const { return m_bubbles.size(); }
    const HeadBubbleEntry& at(std::size_t i) const { return m_bubbles[i]; }

private:
    void drop(const HeadBubbleEntry& entry);

    std::deque<HeadBubbleEntry> m_bubbles;
    std::int32_t m_lastX = 0;
    std::int32_t m_lastY = 0;
};
