#include "client/core/entity/EntityFactory.h"

#include "client/core/entity/IEntityCreator.h"
#include "client/core/globalprovider/ClientEventId.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/core/msghandler/MsgLengthCheck.h"
#include "client/entity/EntityCreateKind.h"
#include "client/entity/EntityPropKey.h"
#include "client/entity/IEntity.h"
#include "client/pet/IPetMgrSystem.h"
#include "client/scene/IGameScene.h"
#include "tessel/event/EventServer.h"

#include <cstring>

EntityFactory::EntityFactory(IGlobalProvider& provider) : m_provider(provider), m_deathRemove(provider, *this)
{
}

bool EntityFactory::acquireHandle(std::uint32_t handle)
{
    return getEntityHandleTable().AcquireFromIndex(&handle) != nullptr;
}

IEntity* EntityFactory::createEntity(const void* record, std::int32_t length, bool isMainPlayer)
{
    if (!record || !checkMsgLengthAtLeast(RecordHeadSize, length))
        return nullptr;
    const std::uint8_t* bytes = static_cast<const std::uint8_t*>(record);
    const std::int32_t kind = static_cast<std::int8_t>(bytes[0]);
    std::uint32_t handle = 0;
    std::memcpy(&handle, bytes + 1, sizeof(handle));
    if (kind < EntityKindPlayer || kind > EntityKindLogicObject)
    {
        CLIENT_LOG_E("[EntityFactory::createEntity]entity kind %d refused, handle %u", kind, handle);
        return nullptr;
    }
    // Generation 0 never resolves: an entity bound to it could not be found again.
    if (EntityHandleTable::magicOf(handle) == 0)
    {
        CLIENT_LOG_E("[EntityFactory::createEntity]handle %u of generation 0 refused", handle);
        return nullptr;
    }

    if (!acquireHandle(handle))
    {
        // A server announcement of a handle that an NPC still holds replaces that NPC.
        IEntity* existing = findEntityByHandle(handle);
        if (!existing || existing->getPropInt(EntityPropKind, 0) != EntityKindNpc)
            return nullptr;
        removeEntity(handle, false);
        if (!acquireHandle(handle))
            return nullptr;
    }

    IEntityCreator* creator = m_provider.getEntityCreator();
    IEntity* entity = creator ? creator->createEntity(kind) : nullptr;
    if (!entity)
    {
        getEntityHandleTable().Release(handle);
        return nullptr;
    }
    // Looked up again: building the entity may have grown the table.
    EntityHandleSlot* slot = getEntityHandleTable().get(handle);
    if (!slot)
    {
        entity->release();
        return nullptr;
    }
    slot->entity = entity;
    if (!entity->create(record, length, isMainPlayer))
    {
        getEntityHandleTable().Release(handle);
        entity->release();
        return nullptr;
    }
    if (kind == EntityKindNpc)
        m_deathRemove.watch(handle);
    if (IGameScene* scene = m_provider.getGameScene())
        scene->addEntity(static_cast<std::int32_t>(handle));
    else
        CLIENT_LOG_E("[EntityFactory::createEntity]no game scene for entity %u", handle);
    if (isMainPlayer)
        m_provider.setMainPlayer(entity);
    return entity;
}

void EntityFactory::removeEntity(std::uint32_t handle, bool force)
{
    IEntity* entity = findEntityByHandle(handle);
    if (!entity)
        return;
    const bool isMainPlayer = entity == m_provider.getMainPlayer();
    if (isMainPlayer)
    {
        const std::int32_t id = entity->getId();
        const Tessel::EventData args{&id, static_cast<std::int32_t>(sizeof(id))};
        if (Tessel::EventServer* events = m_provider.getEventServer())
            events->fire(CLIENT_EVENTID_GLOBAL_MAINPLAYER_DESTROY, &args);
    }
    else if (entity->getPropInt(EntityPropKind, 0) == EntityKindPet)
    {
        // The main player's own pets stay unless the removal is forced.
        if (!force && entity->getPropInt(EntityPropPetOwner, 0) == m_provider.getMainPlayerId())
            return;
        if (IPetMgrSystem* pets = m_provider.getPetMgrSystem())
            pets->removePetEntity(handle);
        else
            CLIENT_LOG_E("[EntityFactory::removeEntity]no pet manager for pet %u", handle);
        return;
    }
    if (IGameScene* scene = m_provider.getGameScene())
        scene->removeEntity(static_cast<std::int32_t>(handle));
    entity->release();
    getEntityHandleTable().Release(handle);
    if (isMainPlayer)
        m_provider.setMainPlayer(nullptr);
}

void EntityFactory::removePetEntity(std::uint32_t handle)
{
    IEntity* entity = findEntityByHandle(handle);
    if (!entity || entity->getPropInt(EntityPropKind, 0) != EntityKindPet)
        return;
    entity->release();
    getEntityHandleTable().Release(handle);
}

void EntityFactory::queueRemoval(std::uint32_t handle)
{
    m_deathRemove.queue(handle);
}
