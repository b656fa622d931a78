#pragma once
#include "tessel/handle/ObjectHandleBase.h"

#include <cstdint>
#include <functional>

class IGlobalProvider;
namespace Tessel
{
struct EventData;
}

// The main player's mouse over the game scene: a left release that no GUI window took walks
// the player to the cell under the cursor. Subscribed to the raw input while a main player
// exists.
class MainPlayerControl : public Tessel::ObjectHandleBase<MainPlayerControl>
{
public:
    enum : std::uint32_t
    {
        EVENT_MAINPLAYER_CREATE = 0,
        EVENT_MAINPLAYER_DESTROY = 1,
        MSG_LBUTTON_UP_GAME = 3,
    };
    // Releases closer together than this after an accepted one are dropped.
    static const std::uint32_t CLICK_WINDOW_MS = 200;
    static const std::int32_t PICK_NAME_SIZE = 64;

    using TickSource = std::function<std::uint32_t()>;

    explicit MainPlayerControl(IGlobalProvider& provider, TickSource ticks = TickSource());
    ~MainPlayerControl();
    MainPlayerControl(const MainPlayerControl&) = delete;
    MainPlayerControl& operator=(const MainPlayerControl&) = delete;

    // Subscribes the main player's creation and destruction; release undoes it.
    void init();
    void release();

    std::int32_t onMainPlayerCreate(const Tessel::EventData* args);
    std::int32_t onMainPlayerDestroy(const Tessel::EventData* args);
    // The release's point is the window message's lParam: x in the low, y in the high 16 bits.
    std::int32_t onLeftButtonUp(std::uint32_t msgId, const void* wParam, std::int32_t lParam);

private:
    void subscribeInput(bool subscribe);
    void sceneLeftClick(std::int32_t x, std::int32_t y);

    IGlobalProvider& m_provider;
    TickSource m_ticks;
    std::uint32_t m_lastAcceptedClickTick = 0;
    bool m_inited = false;
    bool m_inputSubscribed = false;
};
