#pragma once
#include "tessel/handle/ObjectHandleBase.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>

class IEntity;
class IEntityBattleSceneSystem;
class IGlobalProvider;
class IMainPlayerProvider;
namespace Tessel
{
struct EventData;
}

// The client's hot keys: key-downs never reach the window while Alt is held, and while a
// main player exists the raw key messages of the UI procedure become actions on the
// windows and systems they name.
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
    // Key codes as the UI procedure passes them: the GUI's scan codes, else the virtual key
    // (0xC0, the key left of 1, has no scan code).
    enum : std::uint32_t
    {
        KEY_ESCAPE = 0x01,
        KEY_1 = 0x02,
        KEY_TAB = 0x0F,
        KEY_Q = 0x10,
        KEY_W = 0x11,
        KEY_E = 0x12,
        KEY_R = 0x13,
        KEY_T = 0x14,
        KEY_A = 0x1E,
        KEY_S = 0x1F,
        KEY_D = 0x20,
        KEY_F = 0x21,
        KEY_G = 0x22,
        KEY_J = 0x24,
        KEY_X = 0x2D,
        KEY_C = 0x2E,
        KEY_LEFT_ALT = 0x38,
        KEY_SPACE = 0x39,
        KEY_F1 = 0x3B,
        KEY_F8 = 0x42,
        KEY_F9 = 0x43,
        KEY_F11 = 0x57,
        KEY_RIGHT_ALT = 0xB8,
        KEY_GRAVE = 0xC0,
    };
    // Whether Alt is held at this moment.
    using AltQuery = std::function<bool()>;

    explicit Duzo3V(IGlobalProvider& provider);
    ~Duzo3V();
    Duzo3V(const Duzo3V&) = delete;
    Duzo3V& operator=(const Duzo3V&) = delete;

    // Subscribes to the main player's creation and destruction and installs the key filter.
    void init();
    bool isHookInstalled() const { return m_hooked; }
    // The platform's Alt state unless another is given.
    void setAltQuery(AltQuery query) { m_altHeld = std::move(query); }

    std::int32_t onMainPlayerCreate(const Tessel::EventData* args);
    std::int32_t onMainPlayerDestroy(const Tessel::EventData* args);
    std::int32_t onKeyUp(std::uint32_t msgId, const void* data, std::int32_t length);
    std::int32_t onKeyDown(std::uint32_t msgId, const void* data, std::int32_t length);
    std::int32_t onKeyUpGame(std::uint32_t msgId, const void* data, std::int32_t length);

private:
    void subscribeKeys(bool subscribe);
    void onAltKeyUp(IEntity& player, std::uint32_t key);
    // The battle scene when the main player stands in its grid, else null.
    IEntityBattleSceneSystem* battleGridOf(IEntity& player);
    void randomAttack(IEntity& player, IEntityBattleSceneSystem& scene, std::int32_t mode);
    void toggleRuledWindow(const char* name);
    bool isWindowVisible(const char* name);
    IMainPlayerProvider* panels();
    // A service that is not there yet is logged once; the key then does nothing.
    template <class T> T* present(T* service, const char* what);

    IGlobalProvider& m_provider;
    bool m_hooked = false;
    AltQuery m_altHeld;
    std::set<std::string> m_reported;
};
