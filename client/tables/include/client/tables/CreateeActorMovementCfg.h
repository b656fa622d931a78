#pragma once
#include "client/tables/ICreateeActorMovementCfg.h"

#include <string>

// Header-name table, every row in file order; every column whose header
// contains "关键帧" adds one key frame "time;c1#c2;c3#c4;c5".
class CreateeActorMovementCfg : public ICreateeActorMovementCfg
{
public:
    bool LoadCfg() override;
    std::vector<ActorMovementRecord>& getAllMovements() override { return m_movements; }
    bool loadFrom(const char* path);

    // False (logged at level 1) when the cell is not a key frame.
    static bool parseKeyFrame(const std::string& cell, MovementKeyFrame& out);

private:
    std::vector<ActorMovementRecord> m_movements;
};
