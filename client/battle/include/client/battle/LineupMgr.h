#pragma once
#include "client/battle/ILineupMgr.h"
#include "client/battle/LineupCfg.h"

#include <functional>

// The three line-up tables, one per screen resolution mode (0 1024x768, 1 1440x900, 2 1920x1080).
class LineupMgr : public ILineupMgr
{
public:
    // The current resolution mode; 0 while no settings answer.
    using ResolutionMode = std::function<int()>;
    // A screen point to a ground point of the game world; false when there is no world.
    using ScreenToGround = std::function<bool(float sx, float sy, float& x, float& y)>;

    LineupMgr(ResolutionMode mode = {}, ScreenToGround toGround = {});

    LineupScreenPos getLineupPos(std::int32_t lineupId, std::int32_t row, std::int32_t column) override;
    LineupCfg& getLineupCfg() override { return m_tables[0]; }

    // Loads all three; true only when all three loaded.
    bool load(const char* path1, const char* path2, const char* path3);

private:
    ResolutionMode m_mode;
    ScreenToGround m_toGround;
    LineupCfg m_tables[3];
};
