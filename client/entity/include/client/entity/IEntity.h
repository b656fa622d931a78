#pragma once
#include "client/entity/EntityPoint.h"
#include "tessel/string/String.h"

#include <cstdint>

namespace Tessel
{
class ClientMsgServer;
class EventServer;
} // namespace Tessel
class IEntitySystem;
class IGameLiving;

// One thing on the map or in a battle scene: the main player, another player,
// an NPC, a pet or a logic object.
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
    virtual std::int32_t getCellX() = 0;
    virtual std::int32_t getCellY() = 0;
    // The first attached system of that kind, or null.
    virtual IEntitySystem* getSystem(std::int32_t kind) = 0;
    virtual Tessel::EventServer* getEventServer() = 0;
    // Per-entity messages of module 2, by sub id.
    virtual Tessel::ClientMsgServer* getMsgServer() = 0;
    virtual void setPropInt(std::int32_t key, std::int32_t value) = 0;
    virtual void setPropFloat(std::int32_t key, float value) = 0;
    virtual std::int32_t getPropInt(std::int32_t key, std::int32_t defaultValue) = 0;
    virtual Tessel::String getPropString(std::int32_t key, const char* defaultValue) = 0;
    // Adds a system made by a creator; the entity owns it from then on.
    virtual void attachSystem(IEntitySystem* system) = 0;
    // The view's ground position, else the cell.
    virtual float getViewX() = 0;
    virtual float getViewY() = 0;
    // Main player only: queues a route request to the truncated target.
    virtual bool requestMoveTo(const EntityGroundPoint& target, std::uint8_t flag, std::int32_t value) = 0;

protected:
    ~IEntity() = default;
};
