#pragma once
#include "client/tables/IMountCfg.h"

#include <unordered_map>

// Mounts by id, 24 columns by position; a repeated id takes the later row whole.
class MountCfg : public IMountCfg
{
public:
    const MountRecord* findMount(std::int32_t id) override;
    bool create(const char* path) override;

private:
    std::unordered_map<std::int32_t, MountRecord> m_mounts;
};
