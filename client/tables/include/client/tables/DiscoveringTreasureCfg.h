#pragma once
#include "client/tables/IDiscoveringTreasureCfg.h"

#include <list>

// Reads the treasure spots by position; every row kept in file order. A
// position cell that is not "x#y" ends the load with false.
class DiscoveringTreasureCfg : public IDiscoveringTreasureCfg
{
public:
    const TreasureSpotRecord* findFirstByFlag(bool column1IsZero) override;
    bool create(const char* path);

    std::size_t size() const { return m_spots.size(); }

private:
    std::list<TreasureSpotRecord> m_spots;
};
