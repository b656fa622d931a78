#include "client/skill/SkillCfg.h"

#include "client/battle/IEffectCfgParse.h"
#include "client/tables/TableReader.h"
#include "tessel/cfgreader/TDBCFile.h"
#include "tessel/log/LogMacros.h"
#include "tessel/string/StringUtil.h"

#include <cstdlib>

namespace
{
std::int32_t cellInt(const Tessel::ITDBCFile& f, unsigned row, unsigned col)
{
    return f.getInt32(row, col, 0);
}

std::uint8_t cellByte(const Tessel::ITDBCFile& f, unsigned row, unsigned col)
{
    return static_cast<std::uint8_t>(f.getInt32(row, col, 0) & 0xFF);
}

float cellFloat(const Tessel::ITDBCFile& f, unsigned row, unsigned col)
{
    return f.getFloat(row, col, 0.0f);
}

std::string cellText(const Tessel::ITDBCFile& f, unsigned row, unsigned col)
{
    return f.getString(row, col, TableReader::empty());
}

void intList(const std::string& cell, std::vector<std::int32_t>& out)
{
    for (const auto& piece : splitCell(cell, "#"))
        out.push_back(pieceInt(piece));
}

// Entries "key#value" separated by ";" into the four element points.
void readElements(std::int32_t id, const std::string& cell, SkillCfgRecord& r)
{
    for (const auto& entry : splitCell(cell, ";"))
    {
        std::vector<Tessel::String> parts = splitCell(entry.str(), "#");
        if (parts.size() != 2)
        {
            GLOBAL_LOG_E("SkillCfg::create skillid:[%d],属性配置错误:%s", id, cell.c_str());
            continue;
        }
        const std::int32_t value = pieceInt(parts[1]);
        switch (pieceInt(parts[0]))
        {
        case 1:
            r.earthPoints = value;
            break;
        case 2:
            r.waterPoints = value;
            break;
        case 3:
            r.windPoints = value;
            break;
        case 4:
            r.firePoints = value;
            break;
        default:
            break;
        }
    }
}
} // namespace

const SkillCfgRecord* SkillCfg::getSkillCfgItem(std::int32_t skillId)
{
    auto it = m_records.find(skillId);
    return it == m_records.end() ? nullptr : &it->second;
}

bool SkillCfg::create(const char* path)
{
    if (!path)
    {
        GLOBAL_LOG_E("SkillCfg::create fileName NULL");
        return false;
    }
    Tessel::TDBCFile file;
    if (!file.openFile(path))
    {
        GLOBAL_LOG_E("SkillCfg::create [%s]文件打开失败", path);
        return false;
    }
    if (!m_effectParse)
        TESSEL_LOG(Tessel::GlobalLogSource::instance(), Tessel::LOG_W,
                   "SkillCfg::create [%s] 没有效果解析器, 技能效果列表为空", path);
    const unsigned rows = file.getRecordCount();
    for (unsigned row = 0; row < rows; ++row)
    {
        SkillCfgRecord r;
        r.skillId = cellInt(file, row, 0);
        if (r.skillId == 0)
            continue;
        if (!readRow(file, row, r))
            return false;
        if (r.category == 3 && r.areaType != 13 && r.areaType != 14 && r.areaType != 15)
        {
            GLOBAL_LOG_E("SkillCfg::create skillid:[%d],熟练度技能区域必须是自设定的", r.skillId);
            continue;
        }
        m_records[r.skillId] = std::move(r);
    }
    return true;
}

bool SkillCfg::readRow(const Tessel::ITDBCFile& f, unsigned row, SkillCfgRecord& r)
{
    const std::int32_t id = r.skillId;
    r.name = cellText(f, row, 1);
    r.icon = cellText(f, row, 3);
    r.description = cellText(f, row, 4);
    r.levelText = cellText(f, row, 5);
    r.levelText.replaceChar('#', '/');
    r.autoBattleUsable = cellByte(f, row, 6);
    r.column7 = cellInt(f, row, 7);
    r.moveKind = cellByte(f, row, 8);

    const std::string classLevel = cellText(f, row, 9);
    if (classLevel.empty())
    {
        GLOBAL_LOG_E("SkillCfg::create 技能配置错误,技能ID：%d，没有配置分类和等级", id);
        return false;
    }
    std::vector<Tessel::String> parts = splitCell(classLevel, "#");
    if (parts.size() != 2)
    {
        GLOBAL_LOG_E("SkillCfg::create 技能配置错误,技能ID：%d，分类和等级配置错误", id);
        return false;
    }
    r.classification = pieceInt(parts[0]);
    r.level = pieceInt(parts[1]);

    r.hitReactionFlag = cellInt(f, row, 10) != 0;
    r.column11 = cellByte(f, row, 11);
    r.isAreaSkill = cellInt(f, row, 12) != 0;
    r.displayTypeText = cellText(f, row, 13);
    r.column14 = cellInt(f, row, 14) != 0;
    for (unsigned i = 0; i < 11; ++i)
        r.performanceIds[i] = cellInt(f, row, 15 + i);
    r.column26 = cellByte(f, row, 26);
    r.column27 = cellText(f, row, 27);
    r.column28 = cellInt(f, row, 28);
    r.canCombo = cellByte(f, row, 29);
    r.kind = cellByte(f, row, 30);
    r.column31 = cellByte(f, row, 31);
    r.column32 = cellInt(f, row, 32);
    r.column33 = cellInt(f, row, 33);
    r.category = cellByte(f, row, 34);
    r.column35 = cellInt(f, row, 35);
    readElements(id, cellText(f, row, 36), r);
    r.pointTotal = cellInt(f, row, 37);
    r.spCostPercent = cellInt(f, row, 38);
    r.spCostPerLevel = cellFloat(f, row, 39);
    r.hpCostPercent = cellInt(f, row, 40);
    r.hpCost = cellInt(f, row, 41);
    r.npCostPercent = cellInt(f, row, 42);
    r.npCost = cellInt(f, row, 43);
    parsePairList(cellText(f, row, 44), r.column44Pairs);
    r.hpUpperPercent = cellInt(f, row, 45);
    r.hpLowerPercent = cellInt(f, row, 46);
    r.weaponKind = cellByte(f, row, 47);
    r.isActive = cellByte(f, row, 48);
    r.useScene = cellByte(f, row, 49);
    r.targetSide = cellByte(f, row, 50);
    r.targetLifeState = cellByte(f, row, 51);
    r.column52 = cellByte(f, row, 52);
    r.areaType = cellByte(f, row, 53);
    r.maxTargets = cellByte(f, row, 54);
    r.noTargetSelect = cellByte(f, row, 55);

    // The display type is settled once the active flag is known.
    static const char* const kDisplayWords[] = {"近战", "远程", "法术"};
    r.displayType = 0;
    bool known = false;
    for (int i = 0; i < 3 && !known; ++i)
    {
        if (Tessel::StringUtil::compareNoCase(r.displayTypeText.c_str(), kDisplayWords[i]) == 0)
        {
            r.displayType = i;
            known = true;
        }
    }
    if (!known && r.isActive == 1)
        GLOBAL_LOG_E("SkillCfg::create 技能配置错误,技能ID：%d，显示技能显示类型,使用默认值近战", id);

    const std::string attackCount = cellText(f, row, 56);
    parts = splitCell(attackCount, "#");
    if (parts.size() == 2)
    {
        r.attackCountMin = static_cast<std::uint8_t>(pieceInt(parts[0]) & 0xFF);
        r.attackCountMax = static_cast<std::uint8_t>(pieceInt(parts[1]) & 0xFF);
    }
    else if (!parts.empty())
    {
        GLOBAL_LOG_E("SkillCfg::create skillid:[%d],攻击次数错误:%s", id, attackCount.c_str());
    }
    r.column57 = cellByte(f, row, 57);

    const std::string shortPairs = cellText(f, row, 58);
    for (const auto& entry : splitCell(shortPairs, ";"))
    {
        std::vector<Tessel::String> pair = splitCell(entry.str(), "#");
        if (pair.size() != 2)
        {
            GLOBAL_LOG_E("SkillCfg::create skillid:[%d],属性配置错误:%s", id, shortPairs.c_str());
            continue;
        }
        SkillShortPair p;
        p.second = static_cast<std::int16_t>(pieceInt(pair[1]));
        p.first = static_cast<std::int16_t>(pieceInt(pair[0]));
        r.column58Pairs.push_back(p);
    }
    r.column59 = cellInt(f, row, 59);
    r.column60 = cellFloat(f, row, 60);

    struct TwoInt
    {
        std::int32_t* min;
        std::int32_t* max;
        const char* message;
    };
    const TwoInt twoInts[] = {
        {&r.baseDamageMin, &r.baseDamageMax, "SkillCfg::create skillid:[%d],基础伤害上下限配置错误"},
        {&r.breakDamageMin, &r.breakDamageMax, "SkillCfg::create skillid:[%d],破防伤害上下限配置错误"},
        {&r.healMin, &r.healMax, "SkillCfg::create skillid:[%d],治疗上下限配置错误"},
        {&r.spRecoverMin, &r.spRecoverMax, "SkillCfg::create skillid:[%d],sp恢复上下限配置错误"},
    };
    for (unsigned i = 0; i < 4; ++i)
    {
        const std::string cell = cellText(f, row, 61 + i);
        if (!paraseTwoIntValue(cell.c_str(), *twoInts[i].min, *twoInts[i].max))
            GLOBAL_LOG_E(twoInts[i].message, id);
        if (*twoInts[i].max < *twoInts[i].min)
        {
            GLOBAL_LOG_E(twoInts[i].message, id);
            *twoInts[i].min = 0;
            *twoInts[i].max = 0;
        }
    }

    r.column65 = cellInt(f, row, 65) == 1;
    parseChanceList(cellText(f, row, 66), r.column66List);
    r.column67 = cellInt(f, row, 67);
    r.column68 = cellFloat(f, row, 68);
    r.column69 = cellInt(f, row, 69);
    r.column70 = cellInt(f, row, 70);
    for (unsigned col = 71; col <= 75; ++col)
        readEffect(f, row, col, r.effects);
    for (unsigned i = 0; i < 5; ++i)
        r.column76[i] = cellInt(f, row, 76 + i);
    r.column81 = cellInt(f, row, 81) == 1;
    r.column82 = cellInt(f, row, 82) == 1;
    intList(cellText(f, row, 83), r.column83List);
    r.column84 = cellFloat(f, row, 84);
    r.column85 = cellInt(f, row, 85);
    r.column86 = cellFloat(f, row, 86);
    for (const auto& piece : splitCell(cellText(f, row, 87), "#"))
        r.column87List.push_back(pieceFloat(piece));
    parseTripleList(cellText(f, row, 88), r.column88List);
    parseChanceList(cellText(f, row, 89), r.column89List);
    parseKindList(cellText(f, row, 90), r.column90List);
    intList(cellText(f, row, 91), r.column91List);
    r.column92 = cellInt(f, row, 92);
    r.column93 = cellFloat(f, row, 93);
    r.column94 = cellByte(f, row, 94);
    intList(cellText(f, row, 95), r.column95List);
    r.column96 = cellByte(f, row, 96);
    readEffect(f, row, 97, r.effects97);
    r.column98 = cellInt(f, row, 98);
    parseChanceList(cellText(f, row, 99), r.column99List);
    parsePairList(cellText(f, row, 100), r.column100Pairs);
    parsePairList(cellText(f, row, 101), r.column101Pairs);
    r.column102 = cellFloat(f, row, 102);
    r.column103 = cellInt(f, row, 103);
    r.column104 = cellFloat(f, row, 104);
    readEffect(f, row, 105, r.effects105);
    readEffect(f, row, 106, r.effects105);
    r.column107 = cellInt(f, row, 107) != 0;
    intList(cellText(f, row, 108), r.column108List);
    r.column109 = cellInt(f, row, 109);
    return true;
}

void SkillCfg::readEffect(const Tessel::ITDBCFile& f, unsigned row, unsigned col, std::vector<EffectCfgRecord>& out)
{
    EffectCfgRecord effect;
    if (parseEffectCell(cellText(f, row, col), effect))
        out.push_back(std::move(effect));
}

bool SkillCfg::paraseTwoIntValue(const char* text, std::int32_t& first, std::int32_t& second)
{
    if (!text)
    {
        first = 0;
        second = 0;
        return false;
    }
    std::vector<Tessel::String> parts = splitCell(text, "#");
    if (parts.size() >= 2)
    {
        first = pieceInt(parts[0]);
        second = pieceInt(parts[1]);
        return true;
    }
    if (parts.empty())
    {
        first = 0;
        second = 0;
        return true;
    }
    GLOBAL_LOG_E("SkillCfg::paraseTwoIntValue :[%s],", text);
    return false;
}

bool SkillCfg::parseEffectCell(const std::string& cell, EffectCfgRecord& out)
{
    if (splitCell(cell, "#").empty() || !m_effectParse)
        return false;
    return m_effectParse->parseEffectCfg(cell.c_str(), out);
}

void SkillCfg::parseChanceList(const std::string& cell, std::vector<SkillChanceEntry>& out)
{
    for (const auto& entry : splitCell(cell, ";"))
    {
        std::vector<Tessel::String> p = splitCell(entry.str(), "#");
        SkillChanceEntry e;
        if (p.size() == 1)
        {
            e.chance = 10000;
            e.value = pieceInt(p[0]);
        }
        else if (p.size() == 2 || p.size() == 3)
        {
            e.chance = pieceInt(p[0]);
            e.value = pieceInt(p[1]);
            if (p.size() == 3)
                e.kind = pieceInt(p[2]);
        }
        else
        {
            continue;
        }
        out.push_back(e);
    }
}

void SkillCfg::parseTripleList(const std::string& cell, std::vector<SkillValueTriple>& out)
{
    for (const auto& entry : splitCell(cell, ";"))
    {
        std::vector<Tessel::String> p = splitCell(entry.str(), "#");
        if (p.size() != 3)
            continue;
        out.push_back(SkillValueTriple{pieceInt(p[0]), pieceInt(p[1]), pieceFloat(p[2])});
    }
}

void SkillCfg::parseKindList(const std::string& cell, std::vector<SkillKindList>& out)
{
    for (const auto& entry : splitCell(cell, ";"))
    {
        std::vector<Tessel::String> p = splitCell(entry.str(), "#");
        if (p.empty())
            continue;
        const std::int32_t kind = pieceInt(p[0]);
        if (kind < 0 || kind > 2)
            continue;
        SkillKindList k;
        k.kind = kind;
        for (std::size_t i = 1; i < p.size(); ++i)
            k.values.push_back(pieceInt(p[i]));
        out.push_back(std::move(k));
    }
}

void SkillCfg::parsePairList(const std::string& cell, std::vector<SkillIntPair>& out)
{
    for (const auto& entry : splitCell(cell, ";"))
    {
        std::vector<Tessel::String> p = splitCell(entry.str(), "#");
        if (p.size() == 2)
            out.push_back(SkillIntPair{pieceInt(p[0]), pieceInt(p[1])});
    }
}
