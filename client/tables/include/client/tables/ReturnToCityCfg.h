#pragma once
#include "client/tables/IReturnToCityCfg.h"

// Header-name table by destination id; a repeated id keeps the first row.
class ReturnToCityCfg : public IReturnToCityCfg
{
public:
    bool create() override;
    bool isOpen(std::int32_t level, std::int32_t id) override;
    const DestinationMap* getDestinations() override { return &m_destinations; }
    bool createFrom(const char* path);

private:
    DestinationMap m_destinations;
};
