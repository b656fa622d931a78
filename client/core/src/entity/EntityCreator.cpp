#include "client/core/entity/EntityCreator.h"

#include "client/core/entity/EntitySystemCreatorBase.h"
#include "client/core/entity/EntitySystemMakers.h"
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
        // A system whose subsystem has not entered its maker is left out; the
        // entity is made without it.
        if (const auto* known = dynamic_cast<const EntitySystemCreatorBase*>(creator))
        {
            const std::int32_t systemKind = known->getSystemKind();
            if (!EntitySystemMakers::get(systemKind))
            {
                if (m_unavailableLogged.insert(systemKind).second)
                    CLIENT_LOG_E("[EntityCreator::createEntity]system kind %d is not available; entities are made "
                                 "without it",
                                 systemKind);
                continue;
            }
        }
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
