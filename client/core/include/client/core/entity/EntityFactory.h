#pragma once
#include "client/core/entity/EntityHandleTable.h"
#include "client/core/entity/IEntityFactory.h"
#include "client/core/entity/NPCDeathRemove.h"

class IGlobalProvider;

// Entity creation record: byte 0 the entity kind (1 player, 2 NPC, 3 pet,
// 4 logic object), bytes 1-4 the entity handle, then the kind's own data.
class EntityFactory : public IEntityFactory
{
public:
    static const std::int32_t RecordHeadSize = 5;

    explicit EntityFactory(IGlobalProvider& provider);
    EntityFactory(const EntityFactory&) = delete;
    EntityFactory& operator=(const EntityFactory&) = delete;

    // Null when the record is refused, the handle is taken by anything but an
    // NPC, or the entity cannot be built.
    IEntity* createEntity(const void* record, std::int32_t length, bool isMainPlayer) override;
    void removeEntity(std::uint32_t handle, bool force) override;
    void removePetEntity(std::uint32_t handle) override;
    void queueRemoval(std::uint32_t handle) override;

    NPCDeathRemove& getDeathRemove() { return m_deathRemove; }

private:
    bool acquireHandle(std::uint32_t handle);

    IGlobalProvider& m_provider;
    NPCDeathRemove m_deathRemove;
};
