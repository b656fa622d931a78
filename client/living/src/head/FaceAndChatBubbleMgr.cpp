#include "client/living/head/FaceAndChatBubbleMgr.h"

#include "client/living/head/HeadPanelEnv.h"
#include "client/living/head/IHeadWindows.h"

#include <cstdio>
#include <ctime>

namespace
{
FaceAndChatBubbleMgr::SecondsClock g_seconds;

std::int64_t now()
{
    return g_seconds ? g_seconds() : static_cast<std::int64_t>(std::time(nullptr));
}
} // namespace

void FaceAndChatBubbleMgr::setSecondsClock(SecondsClock clock)
{
    g_seconds = std::move(clock);
}

FaceAndChatBubbleMgr::~FaceAndChatBubbleMgr()
{
    for (const HeadBubbleEntry& entry : m_bubbles)
        drop(entry);
}

// Emote frames belong to the emote manager, which plays none yet.
void FaceAndChatBubbleMgr::drop(const HeadBubbleEntry& entry)
{
    IHeadWindows* windows = HeadPanelEnv::windows();
    if (!windows || !entry.window)
        return;
    windows->setVisible(entry.window, false);
    windows->destroy(entry.window);
}

void FaceAndChatBubbleMgr::push(const HeadBubbleEntry& entry)
{
    if (m_bubbles.size() >= 3)
    {
        drop(m_bubbles.front());
        m_bubbles.pop_front();
    }
    m_bubbles.push_back(entry);
    if (m_bubbles.size() <= 2)
        place(m_lastX, m_lastY);
}

void FaceAndChatBubbleMgr::place(std::int32_t x, std::int32_t y)
{
    m_lastX = x;
    m_lastY = y;
    IHeadWindows* windows = HeadPanelEnv::windows();
    if (!windows || m_bubbles.empty() || m_bubbles.size() > 3)
        return;
    std::int32_t top = y;
    for (auto it = m_bubbles.rbegin(); it != m_bubbles.rend(); ++it)
    {
        if (!it->window)
            continue;
        top -= it->height;
        std::int32_t left = x - 25;
        if (it->kind == 2)
        {
            float w = 0.0f, h = 0.0f;
            windows->pixelSize(it->window, w, h);
            left = x - static_cast<std::int32_t>(w) / 2;
        }
        char text[64];
        std::snprintf(text, sizeof text, "{{0,%d},{0,%d}}", left, top);
        windows->setProperty(it->window, "Position", text);
    }
}

void FaceAndChatBubbleMgr::expire()
{
    const std::int64_t t = now();
    for (auto it = m_bubbles.begin(); it != m_bubbles.end();)
        if (it->window && t - static_cast<std::int64_t>(it->time) >= 5)
        {
            drop(*it);
            it = m_bubbles.erase(it);
        }
        else
            ++it;
}
