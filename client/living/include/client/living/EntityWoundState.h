#pragma once
#include <cstdint>

// The entity's wound state: started with the entity's handle; it shows nothing.
class EntityWoundState
{
public:
    bool init(std::int32_t handle)
    {
        m_handle = handle;
        return true;
    }
    std::int32_t getEntityHandle() const { return m_handle; }

private:
    std::int32_t m_handle = 0;
};
