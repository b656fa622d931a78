#pragma once
#include "client/entity/EntityPoint.h"
#include "tessel/string/String.h"

#include <cstdint>

namespace Tessel
{
class ClientMsgServer;
class CPropertySet;
class EventServer;
} // namespace Tessel
class IEntitySystem;
class IGameLiving;

// One thing on the map or in a battle scene: the main player, another player,
// an NPC, a pet or a logic object. The operations keep their fixed order.
class IEntity
{
public:
    // Releases the systems and destroys the entity.
    virtual void release() = 0;
    // Fills the entity from its creation record.
    virtual bool create(const void* record, std::int32_t length, bool isMainPlayer) = 0;
    // Property 0, the entity handle.
    virtual std::int32_t getId() = 0;
    virtual IGameLiving* getView() = 0;
    // A new view kept as the entity's view; its create is not called.
    virtual IGameLiving* createView() = 0;
    virtual void destroyView() = 0;
    virtual void getCell(std::int32_t& x, std::int32_t& y) = 0;
    virtual EntityCellPoint getCellPoint() = 0;
    virtual std::int32_t getCellX() = 0;
    virtual std::int32_t getCellY() = 0;
    // The first attached system of that kind, or null.
    virtual IEntitySystem* getSystem(std::int32_t kind) = 0;
    virtual Tessel::EventServer* getEventServer() = 0;
    // Per-entity messages of module 2, by sub id.
    virtual Tessel::ClientMsgServer* getMsgServer() = 0;
    // The setters fire entity event 5 on a real change (byte blocks always).
    virtual void setPropInt(std::int32_t key, std::int32_t value) = 0;
    virtual void setPropFloat(std::int32_t key, float value) = 0;
    virtual void setPropInt64(std::int32_t key, std::int64_t value) = 0;
    virtual void setPropString(std::int32_t key, const char* value) = 0;
    virtual void setPropBytes(std::int32_t key, const void* data, std::uint32_t length) = 0;
    // The set itself: writes through it fire nothing.
    virtual Tessel::CPropertySet* getPropertySet() = 0;
    // 0 for a key beyond the set.
    virtual std::int32_t getPropType(std::int32_t key) = 0;
    virtual std::int32_t getPropInt(std::int32_t key, std::int32_t defaultValue) = 0;
    virtual float getPropFloat(std::int32_t key, float defaultValue) = 0;
    virtual std::int64_t getPropInt64(std::int32_t key, std::int64_t defaultValue) = 0;
    virtual Tessel::String getPropString(std::int32_t key, const char* defaultValue) = 0;
    // Copies at most bufferSize bytes of a byte block; 0 without one.
    virtual std::uint32_t getPropBytes(std::int32_t key, void* buffer, std::uint32_t bufferSize) = 0;
    // The view's ground position, else the cell.
    virtual void getViewPosition(float& x, float& y) = 0;
    virtual float getViewX() = 0;
    virtual float getViewY() = 0;
    virtual bool isLineWalkable(const EntityGroundPoint& a, const EntityGroundPoint& b) = 0;
    // Main player only: queues a route request to the truncated target.
    virtual bool requestMoveTo(const EntityGroundPoint& target, std::uint8_t flag, std::int32_t value) = 0;
    virtual bool hasState(std::int32_t state) = 0;
    // True when the candidate may be added; else the smallest active state that forbids it.
    virtual bool findBlockingState(std::int32_t candidate, std::int32_t& blocker) = 0;
    virtual void addState(std::int32_t state, bool sendRequest) = 0;
    virtual void removeState(std::int32_t state, bool sendRequest) = 0;
    virtual void setStateMask(std::uint32_t mask) = 0;
    virtual bool die(bool playAction) = 0;
    virtual bool playDeathAction() = 0;
    virtual bool isDeadActionPlaying() = 0;
    virtual bool isReliveActionPlaying() = 0;
    virtual bool deathFly(std::int32_t attacker, float angle) = 0;
    virtual bool hitFly(std::int32_t attacker, float x1, float y1, float x2, float y2) = 0;
    virtual bool isFlying() = 0;
    // Against the server's state bits (property 91).
    virtual bool testServerState(std::uint32_t mask) = 0;
    virtual void setViewVisible(bool visible) = 0;
    virtual void refreshVisibility(bool checkBattle, bool apply) = 0;
    virtual bool isTeammateOfMainPlayer() = 0;
    virtual void requestRelive(std::int32_t target) = 0;
    virtual void changeLockCount(bool increment) = 0;
    virtual std::int32_t getLockCount() = 0;
    virtual void resetLockCount() = 0;
    // Through the mount's view when riding, else the entity's view.
    virtual bool moveToPoint(const EntityWorldPoint& point, float speed, std::int32_t action, bool walkMode) = 0;
    virtual bool walkPath(const EntityGroundPoint* points, std::int32_t count, float speed, std::int32_t action,
                          bool walkMode) = 0;
    virtual bool moveToPointKeepSpeed(const EntityWorldPoint& point, float value, std::int32_t action,
                                      bool walkMode) = 0;
    virtual std::int32_t getCultivationLevel(std::int32_t track) = 0;
    virtual std::int32_t getCultivationPoints(std::int32_t track) = 0;
    virtual std::int32_t getRebirthRank() = 0;
    virtual bool canUseByRank(std::int32_t track) = 0;
    virtual std::int32_t getCultivationByte(std::int32_t track) = 0;
    virtual std::int32_t getExtraValue1() = 0;
    virtual std::int32_t getExtraValue2() = 0;
    // The countdown less the whole seconds since it arrived, never below 0.
    virtual std::int32_t getCountdownSeconds() = 0;
    virtual std::int32_t getCounterValue1() = 0;
    virtual std::int32_t getCounterValue2() = 0;
    virtual std::int32_t getCounterValue3() = 0;
    virtual std::uint8_t getOptionFlag() = 0;
    // Stores the byte and tells the server, every time.
    virtual void setOptionFlag(std::uint8_t flag) = 0;
    virtual void refreshAliveEffect() = 0;

    // Adds a system made by a creator; the entity owns it from then on.
    virtual void attachSystem(IEntitySystem* system) = 0;

protected:
    ~IEntity() = default;
};
