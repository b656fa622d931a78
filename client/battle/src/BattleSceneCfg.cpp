#include "client/battle/BattleSceneCfg.h"

#include "client/battle/EffectCfgParse.h"
#include "BattleLog.h"
#include "client/tables/TableReader.h"
#include "tessel/log/GlobalLogSource.h"
#include "tessel/string/StringUtil.h"

#include <cstdio>
#include <cstdlib>

namespace
{
const char* const SourceFile = "Common/BattleScene/BattleSceneCfg";

#define LOG_ERROR(...) logBattleError(SourceFile, __LINE__, __VA_ARGS__)

std::vector<Tessel::String> split(const std::string& text, const char* separator)
{
    std::vector<Tessel::String> pieces;
    Tessel::splitString(text, separator, pieces);
    return pieces;
}

std::int32_t number(const Tessel::String& piece)
{
    return std::atoi(piece.c_str());
}

void parseEffects(const std::string& cell, std::vector<EffectCfgRecord>& out)
{
    for (const Tessel::String& piece : split(cell, ";"))
    {
        EffectCfgRecord record;
        if (EffectCfgParse::parse(piece.c_str(), record))
            out.push_back(std::move(record));
    }
}

// Column 5: one group to A, two to A and B, three: only the third, to B.
void parseTextGroups(const std::string& cell, BattleSceneInfo& info)
{
    std::vector<Tessel::String> groups = split(cell, ";");
    if (groups.size() == 1)
        BattleSceneCfg::paraseStringList(groups[0].str(), info.textsA);
    else if (groups.size() == 2)
    {
        BattleSceneCfg::paraseStringList(groups[0].str(), info.textsA);
        BattleSceneCfg::paraseStringList(groups[1].str(), info.textsB);
    }
    else if (groups.size() == 3)
        BattleSceneCfg::paraseStringList(groups[2].str(), info.textsB);
}

void parseRandomEvents(const std::string& cell, BattleSceneInfo& info)
{
    for (const Tessel::String& piece : split(cell, ";"))
    {
        std::vector<Tessel::String> pair = split(piece.str(), "#");
        if (pair.size() == 2)
            info.randomEvents.emplace_back(number(pair[0]), number(pair[1]));
        else
            LOG_ERROR("BattleSceneCfg::paraseField 配置错误,随机事件[%s]", cell.c_str());
    }
}

void parseFriendlyNpcs(const std::string& cell, BattleSceneInfo& info)
{
    for (const Tessel::String& group : split(cell, "%"))
    {
        std::vector<Tessel::String> parts = split(group.str(), "&");
        if (parts.size() < 2)
        {
            LOG_ERROR(
                     "BattleSceneCfg::create ID[%d]战斗环境配置友方NPC错误格式ID&npcid#prop;npcid#prop%%ID&npcid#prop;npcid#prop",
                     info.id);
            return;
        }
        std::vector<FriendlyNpcEntry> entries;
        for (const Tessel::String& entry : split(parts[1].str(), ";"))
        {
            std::vector<Tessel::String> pair = split(entry.str(), "#");
            if (pair.size() != 2)
            {
                LOG_ERROR(
                         "BattleSceneCfg::create ID[%d]战斗环境配置友方NPC错误格式ID&npcid#prop;npcid#prop%%ID&npcid#prop;npcid#prop",
                         info.id);
                continue;
            }
            entries.push_back(FriendlyNpcEntry{number(pair[0]), number(pair[1])});
        }
        if (!entries.empty())
            info.friendlyNpcs[number(parts[0])] = std::move(entries);
    }
}
} // namespace

const BattleSceneInfo* BattleSceneCfg::find(std::int32_t sceneId)
{
    auto it = m_scenes.find(sceneId);
    return it == m_scenes.end() ? nullptr : &it->second;
}

bool BattleSceneCfg::create(const char* path)
{
    TableReader t;
    if (!t.openForCreate(path, "BattleSceneCfg", SourceFile, __LINE__))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        BattleSceneInfo info;
        info.id = t.getInt(row, 0);
        info.text1 = t.getString(row, 1);
        info.sceneFile = t.getString(row, 2);
        info.text3 = t.getString(row, 3);
        paraseStringList(t.getString(row, 4), info.texts4);
        parseTextGroups(t.getString(row, 5), info);
        info.flag6 = t.getInt(row, 6) != 0;
        paraseIntList(t.getString(row, 7), info.ints7);
        paraseNPCList(t.getString(row, 8), info.npcSlots);
        info.flag9 = t.getInt(row, 9) != 0;
        paraseResultList(t.getString(row, 10), info.conditions);
        info.int11 = t.getInt(row, 11);
        std::vector<Tessel::String> pair = split(t.getString(row, 12), "#");
        if (pair.size() == 2)
        {
            info.pair12[0] = number(pair[0]);
            info.pair12[1] = number(pair[1]);
        }
        info.int13 = t.getInt(row, 13);
        // A bad sneak-attack cell keeps the row with both chances 0: the
        // server's battle of that scene still needs its table.
        std::vector<Tessel::String> sneak = split(t.getString(row, 14), "#");
        if (sneak.size() == 2)
        {
            info.sneakAttackChance = number(sneak[0]);
            info.sneakAttackedChance = number(sneak[1]);
        }
        else
            LOG_ERROR("BattleSceneCfg::paraseField n配置错误,偷袭和被偷袭概率[%s]", t.getString(row, 14).c_str());
        info.int15 = t.getInt(row, 15);
        parseRandomEvents(t.getString(row, 16), info);
        paraseIntList(t.getString(row, 17), info.ints17);
        parseEffects(t.getString(row, 18), info.effects18);
        info.flag19 = t.getInt(row, 19) != 0;
        parseEffects(t.getString(row, 20), info.effects20);
        info.flag21 = t.getInt(row, 21) != 0;
        info.int22 = t.getInt(row, 22);
        info.flag23 = t.getInt(row, 23) == 1;
        parseFriendlyNpcs(t.getString(row, 24), info);
        info.int25 = t.getInt(row, 25);
        for (int g = 0; g < 5; ++g)
            paraseIdAndList(t.getString(row, 26 + g), info.groups26[g]);
        for (int g = 0; g < 10; ++g)
            paraseIdLists(t.getString(row, 31 + g), info.groupLists31[g]);
        info.int41 = t.getInt(row, 41);
        info.int42 = t.getInt(row, 42);
        info.int43 = t.getInt(row, 43);
        parseEffects(t.getString(row, 44), info.effects44);
        parseEffects(t.getString(row, 45), info.effects45);
        for (int c = 0; c < 18; ++c)
            info.ints46[c] = t.getInt(row, 46 + c);
        m_scenes[info.id] = std::move(info);
    }
    return true;
}

bool BattleSceneCfg::paraseStringList(const std::string& text, std::vector<Tessel::String>& out)
{
    for (Tessel::String& piece : split(text, "#"))
        out.push_back(std::move(piece));
    return true;
}

bool BattleSceneCfg::paraseIntList(const std::string& text, std::vector<std::int32_t>& out)
{
    for (const Tessel::String& piece : split(text, "#"))
        out.push_back(number(piece));
    return true;
}

bool BattleSceneCfg::paraseIdAndList(const std::string& text, BattleSceneIntGroup& out)
{
    std::vector<Tessel::String> pieces = split(text, ";");
    if (pieces.size() != 2)
        return false;
    out.head = number(pieces[0]);
    paraseIntList(pieces[1].str(), out.values);
    return true;
}

bool BattleSceneCfg::paraseIdLists(const std::string& text, std::vector<BattleSceneIntGroup>& out)
{
    for (const Tessel::String& group : split(text, ";"))
    {
        std::vector<Tessel::String> pieces = split(group.str(), "#");
        if (pieces.empty())
            continue;
        BattleSceneIntGroup ids;
        ids.head = number(pieces[0]);
        for (std::size_t i = 1; i < pieces.size(); ++i)
            ids.values.push_back(number(pieces[i]));
        out.push_back(std::move(ids));
    }
    return true;
}

bool BattleSceneCfg::paraseResultList(const std::string& text, std::vector<BattleSceneCondition>& out)
{
    static const char* const words[3] = {"击杀", "捕捉", "逃跑"};
    for (const Tessel::String& group : split(text, ";"))
    {
        std::vector<Tessel::String> pieces = split(group.str(), "#");
        if (pieces.size() < 2)
            continue;
        BattleSceneCondition condition;
        for (int k = 0; k < 3; ++k)
            if (Tessel::StringUtil::compareNoCase(pieces[0].c_str(), words[k]) == 0)
                condition.kind = k;
        for (std::size_t i = 1; i < pieces.size(); ++i)
            condition.values.push_back(number(pieces[i]));
        out.push_back(std::move(condition));
    }
    return true;
}

bool BattleSceneCfg::paraseNPCList(const std::string& text, std::vector<BattleSceneNpcSlot>& out)
{
    const std::size_t first = out.size();
    for (Tessel::String piece : split(text, ")"))
    {
        piece.trimLeft('(');
        piece.trimRight('(');
        std::vector<Tessel::String> parts = split(piece.str(), "#");
        if (parts.size() != 2 || parts[0].empty())
        {
            LOG_ERROR("BattleSceneCfg::paraseNPCList npc配置错误[%s]", text.c_str());
            return false;
        }
        BattleSceneNpcSlot slot;
        std::string npc = parts[0].str();
        if (npc.back() == '?')
        {
            npc.back() = '0';
            slot.lowNpcId = std::atoi(npc.c_str());
            npc.back() = '9';
            slot.highNpcId = std::atoi(npc.c_str());
        }
        else
            slot.lowNpcId = slot.highNpcId = std::atoi(npc.c_str());
        slot.position = number(parts[1]);
        if (slot.position % 100 > 11)
        {
            LOG_ERROR("BattleSceneCfg::paraseNPCList npc配置错误[%s]", text.c_str());
            return false;
        }
        out.push_back(slot);
    }
    for (std::size_t a = first; a < out.size(); ++a)
        for (std::size_t b = first; b < out.size(); ++b)
        {
            if (a == b)
                continue;
            if (out[a].position / 100 != out[b].position / 100)
            {
                LOG_ERROR("BattleSceneCfg::paraseNPCList npc配置错误,阵法ID不一致[%s]", text.c_str());
                out.resize(first);
                return false;
            }
            if (out[a].position % 100 == out[b].position % 100)
            {
                LOG_ERROR("BattleSceneCfg::paraseNPCList npc配置错误，位置重叠[%s]", text.c_str());
                out.resize(first);
                return false;
            }
        }
    return true;
}
