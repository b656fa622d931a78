#include "client/tables/TargetAwardCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"
#include "tessel/string/StringUtil.h"

namespace
{
// The table's own words for the careers; 0 for any other.
std::int32_t careerCode(const Tessel::String& name)
{
    static const struct
    {
        const char* word;
        std::int32_t code;
    } kCareers[] = {{"剑士", 1}, {"斗士", 4}, {"射手", 5}, {"祭司", 8}};
    for (const auto& c : kCareers)
        if (Tessel::StringUtil::compareNoCase(name.c_str(), c.word) == 0)
            return c.code;
    return 0;
}
} // namespace

bool TargetAwardCfg::create(std::FILE* report)
{
    return createFrom("GameConfig/csv/TargetAward/TargetAward.csv", report);
}

const TargetAwardRecord* TargetAwardCfg::findTarget(std::int32_t targetId)
{
    for (const auto& t : m_targets)
        if (t.targetId == targetId)
            return &t;
    return nullptr;
}

bool TargetAwardCfg::createFrom(const char* path, std::FILE* report)
{
    TableReader t;
    if (!TABLE_OPEN_OR_REPORT(t, path, "[%s]打开失败!", report))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        TargetAwardRecord r;
        r.targetId = t.getInt(row, 0);
        r.title = t.getString(row, 1);
        r.text = t.getString(row, 2);
        r.targetLevel = t.getInt(row, 3);
        r.awardKind = t.getInt(row, 4);
        for (const auto& group : splitCell(t.getString(row, 5), ";"))
        {
            std::vector<Tessel::String> p = splitCell(group.str(), "#");
            if (p.size() != 2)
                continue;
            if (r.awardKind == 1)
                r.careerAwards.push_back(TableIntPair{pieceInt(p[0]), careerCode(p[1])});
            else if (r.awardKind == 0)
                r.petAwards.push_back(TableIntPair{pieceInt(p[0]), pieceInt(p[1])});
        }
        m_targets.push_back(std::move(r));
    }
    return true;
}
