#include "client/tables/BattleRangeRecord.h"

#include "client/tables/TableReader.h"

bool readBattleRanges(const char* path, std::vector<BattleRangeRecord>& out)
{
    TableReader t;
    if (!t.open(path))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        // A bad bound cell leaves 0 and 0, not the bounds of the row before.
        BattleRangeRecord r;
        std::vector<Tessel::String> bounds = splitCell(t.getString(row, 0), "#");
        if (bounds.size() == 2)
        {
            r.minValue = pieceInt(bounds[0]);
            r.maxValue = pieceInt(bounds[1]);
        }
        for (const auto& piece : splitCell(t.getString(row, 1), "#"))
            r.values.push_back(pieceInt(piece));
        out.push_back(std::move(r));
    }
    return true;
}

const BattleRangeRecord* findBattleRange(const std::vector<BattleRangeRecord>& ranges, std::int32_t value)
{
    for (const auto& r : ranges)
        if (r.minValue <= value && value <= r.maxValue)
            return &r;
    return nullptr;
}
