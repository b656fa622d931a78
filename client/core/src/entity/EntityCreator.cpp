#include "client/core/entity/EntityCreator.h"

#include "client/core/entity/IEntitySystemCreator.h"
#include "client/core/log/Client.h"
#include "client/entity/IEntity.h"

EntityCreator::~EntityCreator()
{
    for (std::vector<IEntitySystemCreator*>& list : m_creators)
    {
        for (IEntitySystemCreator* creator : list)
            creator->release();
        list.clear();
    }
}

bool EntityCreator::registerSystemCreator(std::int32_t kind, IEntitySystemCreator* creator)
{
    if (!creator || kind < 1 || kind >= KindCount)
        return false;
    const Tessel::String name = creator->getName();
    for (IEntitySystemCreator* registered : m_creators[kind])
    {
        if (registered->getName().str() == name.str())
            return false;
    }
    m_creators[kind].push_back(creator);
    return true;
}

IEntity* EntityCreator::createEntity(std::int32_t kind)
{
    if (kind < 0 || kind >= KindCount)
    {
        CLIENT_LOG_E("[EntityCreator::createEntity]entity kind %d has no creator list", kind);
        return nullptr;
    }
    if (!m_entityMaker)
    {
        CLIENT_LOG_E("[EntityCreator::createEntity]no entity class");
        return nullptr;
    }
    IEntity* entity = m_entityMaker();
    if (!entity)
        return nullptr;
    for (IEntitySystemCreator* creator : m_creators[kind])
    {
        IEntitySystem* system = creator->create();
        if (!system)
        {
            entity->release();
            return nullptr;
        }
        entity->attachSystem(system);
    }
    return entity;
}

const std::vector<IEntitySystemCreator*>& EntityCreator::getCreators(std::int32_t kind) const
{
    static const std::vector<IEntitySystemCreator*> none;
    return kind >= 0 && kind < KindCount ? m_creators[kind] : none;
}
