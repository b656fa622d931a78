#pragma once
#include "client/scene/ILogicObjSystem.h"
#include "tessel/handle/ObjectHandleBase.h"
#include "tessel/timer/ITimerSink.h"

#include <cstdint>
#include <functional>

class IGlobalProvider;
class IEntity;
class ILogicObjCfgManager;
struct LogicObjRecord;

// The system of a logic object entity and of the main player (kind 21): the
// object's manager entry, its prompt effect, the operate request with its
// 1.5-second progress bar, and the server's logic-object messages (sub 42):
// activation, effects, the player's action, a sound, blocked cells and the
// end of an operation. Main thread only.
class LogicObjSystem final : public ILogicObjSystem, public Tessel::ObjectHandleBase<LogicObjSystem>
{
public:
    // Milliseconds of a monotonic clock, wrapping at 32 bits.
    using Clock = std::function<std::uint32_t()>;

    static const std::int32_t Kind = 21;
    static const std::uint32_t MsgId = 42;
    static const std::uint32_t OperateTimer = 0;
    static const std::uint32_t OperateMs = 1500;
    static constexpr const char* WindowName = "LogicItemOperating";
    static constexpr const char* ProgressName = "LogicItemOperating/Progress";

    explicit LogicObjSystem(IGlobalProvider& provider);
    ~LogicObjSystem();
    LogicObjSystem(const LogicObjSystem&) = delete;
    LogicObjSystem& operator=(const LogicObjSystem&) = delete;

    // Null goes back to the system's millisecond clock.
    static void setClock(Clock clock);

    std::int32_t getSystemKind() override { return Kind; }
    void release() override;
    bool create(std::int32_t handle, const void* data, std::int32_t length) override;
    bool createObserver(std::int32_t handle, const void* data, std::int32_t length) override;
    bool isReady() override { return true; }
    void onCreated() override;
    bool canOperate() override;
    bool operate() override;
    std::uint16_t getOperatingRange() override;

    std::int32_t getEntityHandle() const { return m_entityHandle; }
    bool isActive() const { return m_active; }
    bool isOperating() const { return m_operating; }

    // Sub 42 on the entity's message server: the payload from the kind byte on.
    std::int32_t onServerMsg(std::uint32_t msgId, const void* data, std::int32_t length);
    std::int32_t onTimer(std::uint32_t id);

private:
    class TimerSink : public Tessel::ITimerSink
    {
    public:
        explicit TimerSink(LogicObjSystem& owner) : m_owner(owner) {}
        ~TimerSink() = default;
        std::int32_t onTimer(std::uint32_t id) override { return m_owner.onTimer(id); }

    private:
        LogicObjSystem& m_owner;
    };

    const LogicObjRecord* findRecord(const char* what);
    bool subscribe(IEntity& entity);
    void setPrompt(IEntity& entity, const LogicObjRecord& record, bool on);
    void onPrompt(std::uint8_t on);
    void onEffect(bool createAtPosition);
    void onPlayAction();
    void onPlaySound();
    void applyBlocks(std::int32_t x, std::int32_t y, std::int32_t tableId, bool on);
    void endOperating();
    void setProgress(const char* value);

    IGlobalProvider& m_provider;
    TimerSink m_timerSink;
    bool m_active = false;
    std::int32_t m_entityHandle = 0;
    std::uint32_t m_operateStartTick = 0;
    bool m_operating = false;
    // This system entered its object in the manager (logic objects only).
    bool m_registered = false;
    bool m_subscribed = false;
};
