#pragma once
#include "tessel/handle/ObjectHandleBase.h"

#include <cstdint>

class IGlobalProvider;
namespace Tessel
{
struct EventData;
}

// The client's hot keys: key-downs never reach the window while Alt is held, and while a
// main player exists the raw key messages of the UI procedure become actions.
class Duzo3V : public Tessel::ObjectHandleBase<Duzo3V>
{
public:
    enum : std::uint32_t
    {
        EVENT_MAINPLAYER_CREATE = 0,
        EVENT_MAINPLAYER_DESTROY = 1,
        MSG_KEY_UP_GAME = 12,
        MSG_KEY_UP = 1045,
        MSG_KEY_DOWN = 1046,
    };
    explicit Duzo3V(IGlobalProvider& provider);
    ~Duzo3V();
    Duzo3V(const Duzo3V&) = delete;
    Duzo3V& operator=(const Duzo3V&) = delete;

    // Subscribes to the main player's creation and destruction and installs the key filter.
    void init();
    bool isHookInstalled() const { return m_hooked; }

    std::int32_t onMainPlayerCreate(const Tessel::EventData* args);
    std::int32_t onMainPlayerDestroy(const Tessel::EventData* args);
    std::int32_t onKeyUp(std::uint32_t msgId, const void* data, std::int32_t length);
    std::int32_t onKeyDown(std::uint32_t msgId, const void* data, std::int32_t length);
    std::int32_t onKeyUpGame(std::uint32_t msgId, const void* data, std::int32_t length);

private:
    void subscribeKeys(bool subscribe);

    IGlobalProvider& m_provider;
    bool m_hooked = false;
};
