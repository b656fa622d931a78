#pragma once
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
    // The position in cell units: the view's when there is one, else the cell.
    virtual float getViewX() { return static_cast<float>(getPropInt(5, 0)); }
    virtual float getViewY() { return static_cast<float>(getPropInt(6, 0)); }
    // The main player's walk to the point's cell through the path worker; false
    // for another entity or the player's own cell. Not built yet: false until
    // the entity's walking lands; callers log.
    virtual bool requestWalkTo(const float* point, std::int32_t autoFlag, std::int32_t stopShort)
    {
        (void)point;
        (void)autoFlag;
        (void)stopShort;
        return false;
    }

protected:
    ~IEntity() = default;
};
