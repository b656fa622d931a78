#pragma once
#include "client/entity/IGameLiving.h"
#include "client/living/ILivingHeadPanels.h"

#include <cstdint>
#include <deque>
#include <functional>

class CAnimation;
class HeadPanelPool;
class IGlobalProvider;

// The panels a view attaches over its own head: the floating combat texts (queued so
// that they come out one after another), the speech panel, head animations and the
// stall name. Main thread only.
class LivingHeadPanels : public ILivingHeadPanels
{
public:
    using TickClock = std::function<std::uint32_t()>;

    LivingHeadPanels(IGlobalProvider& provider, IGameLiving& view, HeadPanelPool& pool);
    ~LivingHeadPanels() override;
    LivingHeadPanels(const LivingHeadPanels&) = delete;
    LivingHeadPanels& operator=(const LivingHeadPanels&) = delete;

    static void setTickClock(TickClock clock);

    bool showHeadAnimation(const char* templateName, const char* text) override;
    void addFloatingText(const char* text, std::int32_t kind, bool critical, bool attachFlag,
                         const char* secondText, std::uint8_t restraintKind) override;
    void showChatBubble(const char* text) override;
    void showNpcSpeech(const char* text) override;
    void showChatEmote(std::int32_t emoteId) override;
    void showNpcEmote(std::int32_t emoteId) override;
    void showStallName(bool show, std::int32_t handle) override;
    void refreshStallName() override;
    bool hasOpenStall() override;
    void showFloatingText(const FloatingTextRecord& record) override;
    void onQueueTimer() override;

    // The image font of a kind; null outside 1 to 4.
    static const char* imageFontOf(std::int32_t kind);
    std::size_t queued() const { return m_queue.size(); }
    CAnimation* getSpeechPanel() const { return m_speechPanel; }

private:
    // A pool panel with a running UI animation on the model, bound with its float text;
    // null (the panel given back) when the model refuses the animation.
    CAnimation* attachPanel(Ogre::IModelViewWrapper* model, const char* templateName, const char* point,
                            bool flag, bool bind);
    CAnimation* speechPanel(const char* templateName);

    IGlobalProvider& m_provider;
    IGameLiving& m_view;
    HeadPanelPool& m_pool;
    CAnimation* m_speechPanel = nullptr;
    CAnimation* m_stallPanel = nullptr;
    std::deque<FloatingTextRecord> m_queue;
    std::uint32_t m_lastFloatingTick = 0;
    bool m_shownFloating = false;
};
