#pragma once
#include "client/tables/RandomTargetRecords.h"

#include <map>

// The target tables of the random missions and their world positions.
class IRandomTargetCfg
{
public:
    using RandomMissionMap = std::map<std::int32_t, RandomMissionEntry>;

    // Reads every file; true whatever it found.
    virtual bool create() = 0;
    virtual const RandomMissionEntry* findRandomMission(std::int32_t id) = 0;
    virtual const RandomMissionMap& getRandomMissions() = 0;
    virtual const RandomMissionEntry* pickRandomMission(std::int32_t level, std::int32_t kind, bool flag) = 0;
    // True when a target was drawn into out; out is left as it was otherwise.
    virtual bool makeRandomTarget(std::uint32_t level, std::int32_t kind, RandomTargetResult& out,
                                  std::int32_t mapId) = 0;
    virtual const RandomWorldPos* getRandomWorldPos(std::int32_t mapId, bool inSet1) = 0;
    virtual const RandomWorldPos* findWorldPos(std::int32_t id) = 0;
    virtual bool getWorldPositions(std::int32_t mapId, std::vector<RandomWorldPos>& out) = 0;

protected:
    ~IRandomTargetCfg() = default;
};
