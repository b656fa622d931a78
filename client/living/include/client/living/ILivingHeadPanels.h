#pragma once
#include <cstdint>

struct FloatingTextRecord;

// The panels over a view's head: speech, floating numbers, stall name and head
// animations. Its subsystem builds it; until then a view has none and these operations
// log once.
class ILivingHeadPanels
{
public:
    virtual ~ILivingHeadPanels() = default;
    virtual bool showHeadAnimation(const char* templateName, const char* text) = 0;
    virtual void addFloatingText(const char* text, std::int32_t kind, bool critical, bool attachFlag,
                                 const char* secondText, std::uint8_t restraintKind) = 0;
    virtual void showChatBubble(const char* text) = 0;
    virtual void showNpcSpeech(const char* text) = 0;
    virtual void showChatEmote(std::int32_t emoteId) = 0;
    virtual void showNpcEmote(std::int32_t emoteId) = 0;
    virtual void showStallName(bool show, std::int32_t handle) = 0;
    virtual void refreshStallName() = 0;
    virtual bool hasOpenStall() = 0;
    virtual void showFloatingText(const FloatingTextRecord& record) = 0;
    // Every 10 ms: the queued floating texts.
    virtual void onQueueTimer() = 0;
};
