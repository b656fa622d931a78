#pragma once
#include "client/core/entity/IEntitySystemCreator.h"

#include <cstdint>

// A creator without state: its name and the kind of the system it makes.
class EntitySystemCreatorBase : public IEntitySystemCreator
{
public:
    EntitySystemCreatorBase(const char* name, std::int32_t systemKind)
        : m_name(name), m_systemKind(systemKind)
    {
    }
    virtual ~EntitySystemCreatorBase() = default;

    void release() override { delete this; }
    // The system from the maker entered for its kind; null (logged) without one.
    IEntitySystem* create() override;
    Tessel::String getName() override { return m_name; }
    std::int32_t getSystemKind() const { return m_systemKind; }

private:
    const char* m_name;
    std::int32_t m_systemKind;
};
