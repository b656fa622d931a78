#pragma once
#include "tessel/string/String.h"

class IEntitySystem;

// Makes one kind of per-entity system; EntityCreator keeps the creators of
// each entity kind in registration order.
class IEntitySystemCreator
{
public:
    // Deletes the creator.
    virtual void release() = 0;
    // A new system, or null when none could be made.
    virtual IEntitySystem* create() = 0;
    // Creators are told apart by this name, compared exactly.
    virtual Tessel::String getName() = 0;

protected:
    ~IEntitySystemCreator() = default;
};
