#pragma once
#include <cstdint>

class IEntity;
class IEntitySystemCreator;

// Builds entities with the systems registered for their kind.
class IEntityCreator
{
public:
    // Takes the creator on success; false (caller keeps it) for a null
    // creator, a kind outside 1..4 or a name already in the kind's list.
    virtual bool registerSystemCreator(std::int32_t kind, IEntitySystemCreator* creator) = 0;
    // A new entity with one system from each creator of the kind, or null.
    virtual IEntity* createEntity(std::int32_t kind) = 0;

protected:
    ~IEntityCreator() = default;
};
