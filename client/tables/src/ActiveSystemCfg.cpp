#include "client/tables/ActiveSystemCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

namespace
{
// "a:b#c:d": false when any cut does not give exactly two parts.
bool pairEntry(const Tessel::String& piece, ActivePairEntry& out)
{
    std::vector<Tessel::String> halves = splitCell(piece.str(), "#");
    if (halves.size() != 2)
        return false;
    std::vector<Tessel::String> first = splitCell(halves[0].str(), ":");
    std::vector<Tessel::String> second = splitCell(halves[1].str(), ":");
    if (first.size() != 2 || second.size() != 2)
        return false;
    out = ActivePairEntry{pieceInt(first[0]), pieceInt(first[1]), pieceInt(second[0]), pieceInt(second[1])};
    return true;
}
} // namespace

const ActiveRecord* ActiveSystemCfg::findById(std::int32_t id)
{
    for (const auto& r : m_records)
        if (r.id == id)
            return &r;
    return nullptr;
}

bool ActiveSystemCfg::load()
{
    return loadFrom("GameConfig/csv/Active/Active.csv");
}

bool ActiveSystemCfg::loadFrom(const char* path)
{
    TableReader t;
    if (!t.open(path))
    {
        TESSEL_LOG(Tessel::GlobalLogSource::instance(), Tessel::LOG_I, "active.csv 打开失败!");
        return false;
    }
    for (int row = 0; row < t.rowCount(); ++row)
    {
        ActiveRecord r;
        r.id = t.getInt(row, 0);
        r.value1 = t.getInt(row, 1);
        for (const auto& piece : splitCell(t.getString(row, 2), "#"))
            r.numberList.push_back(pieceInt(piece));
        for (const auto& piece : splitCell(t.getString(row, 3), ";"))
        {
            ActivePairEntry e;
            if (pairEntry(piece, e))
                r.pairEntries.push_back(e);
        }
        r.content = t.getString(row, 4);
        m_records.push_back(std::move(r));
    }
    return true;
}
