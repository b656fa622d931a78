#pragma once
#include "client/core/entity/IEntityCreator.h"

#include <functional>
#include <set>
#include <vector>

// The creator lists by entity kind (index 0 stays empty). Owns its creators.
class EntityCreator : public IEntityCreator
{
public:
    static const std::int32_t KindCount = 5;
    // Makes an empty entity; the entity subsystem plugs in its class.
    using EntityMaker = std::function<IEntity*()>;

    EntityCreator() = default;
    ~EntityCreator();
    EntityCreator(const EntityCreator&) = delete;
    EntityCreator& operator=(const EntityCreator&) = delete;

    bool registerSystemCreator(std::int32_t kind, IEntitySystemCreator* creator) override;
    // Kind 0 gives an entity without systems. A creator whose system kind has
    // no maker is passed over (logged once a kind); one that makes no system
    // refuses the entity.
    IEntity* createEntity(std::int32_t kind) override;

    void setEntityMaker(EntityMaker maker) { m_entityMaker = std::move(maker); }
    // The creators of a kind in registration order; empty outside 0..4.
    const std::vector<IEntitySystemCreator*>& getCreators(std::int32_t kind) const;

private:
    std::vector<IEntitySystemCreator*> m_creators[KindCount];
    EntityMaker m_entityMaker;
    // System kinds already logged as unavailable, one line each a run.
    std::set<std::int32_t> m_unavailableLogged;
};
