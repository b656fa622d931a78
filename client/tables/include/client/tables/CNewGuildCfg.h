#pragma once
#include "client/tables/INewGuildCfg.h"

#include <list>

// Header-name table of guide steps, every row in file order.
class CNewGuildCfg : public INewGuildCfg
{
public:
    bool loadClientTable() override;
    bool loadServerTable() override;
    const NewGuildCfgItem* findByEvent(std::int32_t eventId) override;
    const NewGuildCfgItem* findByNodeAndEvent(std::int32_t nodeId, std::int32_t eventId) override;
    bool hasNodeEvent(std::int32_t nodeId, std::int32_t eventId) override;
    bool getNodePosition(std::int32_t nodeId, std::int32_t* x, std::int32_t* y) override;

    void loadFrom(const char* path);
    bool isClientTable() const { return m_clientTable != 0; }

    // "<source>#<name>#...#<parameter>"; a cell without "#" is the parameter alone.
    static void parseEvent(const std::string& cell, std::uint8_t& source, std::string& name, std::string& param);

private:
    std::list<NewGuildCfgItem> m_items;
    std::uint8_t m_clientTable = 0;
};
