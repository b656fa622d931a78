#include "client/tables/BiologyTableCfg.h"

#include "client/battle/IEffectCfgParse.h"
#include "client/scene/IMapCfg.h"
#include "client/scene/MapInfo.h"
#include "client/tables/IEntityPropertyCfg.h"
#include "client/tables/TableReader.h"
#include "tessel/cfgreader/TDBCFile.h"
#include "tessel/log/LogMacros.h"
#include "tessel/string/StringUtil.h"

#include <cstring>
#include <limits>

#define BIOLOGY_LOG_I(...) TESSEL_LOG(::Tessel::GlobalLogSource::instance(), ::Tessel::LOG_I, __VA_ARGS__)

namespace
{
const char* const kMonsterPath = "GameConfig/csv/Biology/Monster.dbc";
const char* const kBiologyFolder = "GameConfig/csv/Biology/";
const char* const kAIPath = "GameConfig/csv/AI/AI.csv";
const char* const kSpeechPath = "GameConfig/csv/AI/AISpeek.csv";
const char* const kMutualPath = "GameConfig/csv/Biology/MonsterMutual.csv";

std::vector<std::int32_t> intList(const std::string& cell, const char* separator)
{
    std::vector<std::int32_t> out;
    for (const Tessel::String& p : splitCell(cell, separator))
        out.push_back(pieceInt(p));
    return out;
}

// Two "#" parts as a pair; false for any other count.
bool intPair(const std::string& cell, std::int32_t& first, std::int32_t& second)
{
    std::vector<Tessel::String> p = splitCell(cell, "#");
    if (p.size() != 2)
        return false;
    first = pieceInt(p[0]);
    second = pieceInt(p[1]);
    return true;
}

std::vector<MonsterIntPair> pairList(const std::string& cell)
{
    std::vector<MonsterIntPair> out;
    for (const Tessel::String& piece : splitCell(cell, ";"))
    {
        MonsterIntPair pair;
        if (intPair(piece.str(), pair.first, pair.second))
            out.push_back(pair);
    }
    return out;
}

// A map folder name builds a path below the creature folder: it must name one folder there.
bool safeFolder(const std::string& folder)
{
    return !folder.empty() && folder.find_first_of("/\\:") == std::string::npos &&
           folder.find("..") == std::string::npos;
}

std::string mapFile(const std::string& folder, const char* name)
{
    return std::string(kBiologyFolder) + folder + "/" + name;
}

// Creation point columns by header name.
enum PointField
{
    PointId, GroupId, Probability, TemplateId, Position, Radius, Facing, CreateEvent, DeleteEvent,
    StartRefreshEvent, StopRefreshEvent, MoveMode, RangeRadius, PathId, StayTime
};
const char* const kPointNames[] = {"创建点ID", "创建组ID", "创建概率", "模板ID", "坐标", "创建半径", "面向",
                                   "创建事件ID", "删除事件ID", "开始刷新事件ID", "停止刷新事件ID", "移动方式",
                                   "范围半径", "路径ID", "停留时间"};

enum TemplateField { TplId, TplBiologies, TplRefresh1, TplRefresh2 };
const char* const kTemplateNames[] = {"模板ID", "生物ID", "刷新时间1", "刷新时间2"};

enum AIField
{
    AiId, AiPriority, AiCooldown, AiFrontRow, AiRoundTime, AiJoint, AiRoundRange, AiEnemyCount, AiFriendNpcs,
    AiFriendCount, AiSelfBuffTypes, AiSelfBuffs, AiSelfMissing, AiSelfProperty, AiSelfAlive, AiSpecial,
    AiRelation, AiTargetBuffs, AiTargetState, AiBiologyIds, AiTargetProperty, AiSkills,
    AiAction1, AiAction8 = AiAction1 + 7, AiChance1, AiChance8 = AiChance1 + 7
};
const char* const kAINames[] = {
    "AIID", "AI优先级", "AI冷却时间", "攻击前排概率", "N回合时间", "合击判断", "回合数条件", "敌方目标数量",
    "友方NpcID", "友方目标数量", "自身buff分类ID", "自身buff判断", "自身没有buff判断", "自身实体属性判断",
    "自身生存状态判断", "特殊触发条件", "敌友关系", "目标携带buff判断", "目标状态", "生物ID", "实体属性需求",
    "携带技能", "执行内容1", "执行内容2", "执行内容3", "执行内容4", "执行内容5", "执行内容6", "执行内容7",
    "执行内容8", "执行内容1概率", "执行内容2概率", "执行内容3概率", "执行内容4概率", "执行内容5概率",
    "执行内容6概率", "执行内容7概率", "执行内容8概率"};

// The range list of a cell of exactly two "#" parts; nothing otherwise.
std::vector<std::int32_t> rangeList(const std::string& cell)
{
    std::vector<std::int32_t> out;
    std::int32_t a = 0, b = 0;
    if (intPair(cell, a, b))
        out = {a, b};
    return out;
}

std::int32_t conditionKind(const Tessel::String& word)
{
    static const char* const kWords[] = {"物品", "任务", "buff", "技能", "等级", "职业",
                                         "种族", "多倍经验", "随机任务", "婚礼新人", "服务器等级"};
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(sizeof kWords / sizeof kWords[0]); ++i)
        if (word == kWords[i])
            return i;
    return 100;
}

const char* iconImage(const Tessel::String& word)
{
    static const char* const kIcons[][2] = {
        {"接受任务图标", "RadorAviz_01.jiaohu_tubiao_jieshourenwu_2"},
        {"完成任务图标", "RadorAviz_01.jiaohu_tubiao_wanchengrenwu_2"},
        {"触发战斗图标", "RadorAviz_01.jiaohu_tubiao_chufazhandou"},
        {"对话图标", "RadorAviz_01.jiaohu_tubiao_duihua"},
        {"拍卖图标", "RadorAviz_01.jiaohu_tubiao_paimai"},
        {"商店图标", "RadorAviz_01.jiaohu_tubiao_shangdian"},
        {"邮箱图标", "RadorAviz_01.jiaohu_tubiao_youxiang"},
        {"交通图标", "RadorAviz_01.jiaohu_tubiao_jiaotong"},
    };
    for (const auto& icon : kIcons)
        if (word == icon[0])
            return icon[1];
    return "";
}

// The career code of a career word, or -1.
std::int32_t careerCode(const Tessel::String& word)
{
    if (word == "斗士")
        return 4;
    if (word == "剑士")
        return 1;
    if (word == "射手")
        return 5;
    if (word == "祭司")
        return 8;
    return -1;
}

std::int32_t actionKind(const Tessel::String& word)
{
    if (word == "接受任务")
        return 1;
    if (word == "完成任务")
        return 2;
    if (word == "打开交互界面")
        return 3;
    return 0;
}

// Splits an entry cell into its head (icon and title) and the texts of its
// brace groups, conditions first, then actions.
void splitEntry(const std::string& cell, std::string& head, std::vector<std::string>& groups)
{
    const std::size_t open = cell.find('{');
    head = cell.substr(0, open);
    std::size_t at = open;
    while (at != std::string::npos && at < cell.size())
    {
        const std::size_t close = cell.find('}', at + 1);
        groups.push_back(cell.substr(at + 1, close == std::string::npos ? std::string::npos : close - at - 1));
        if (close == std::string::npos)
            break;
        at = cell.find('{', close + 1);
    }
}
} // namespace

bool BiologyTableCfg::create(std::FILE* report)
{
    // Each step reports its own faults; a missing file does not stop the next.
    loadMonsters(report);
    loadTemplates(report);
    loadCreatePoints(report);
    loadAI(report);
    loadPaths(report);
    loadMutuals(report);
    loadSpeeches(report);
    return true;
}

std::vector<BiologyTableCfg::MapFolder> BiologyTableCfg::mapFolders() const
{
    std::vector<MapFolder> out;
    IMapCfg* maps = m_maps ? m_maps() : nullptr;
    if (!maps)
        return out;
    for (const auto& entry : maps->getMapTable())
    {
        const std::string folder = entry.second.serverMapFolder.str();
        if (!safeFolder(folder))
        {
            GLOBAL_LOG_E("BiologyTableCfg 地图ID = %d: 服务器地图文件夹名字[%s]不能用作路径", entry.first,
                         folder.c_str());
            continue;
        }
        out.push_back(MapFolder{entry.first, folder});
    }
    return out;
}

bool BiologyTableCfg::parseEffect(const std::string& text, EffectCfgRecord& out) const
{
    return m_effectParse && m_effectParse->parseEffectCfg(text.c_str(), out);
}

// ---- Monster.dbc

bool BiologyTableCfg::loadMonsters(std::FILE* report)
{
    Tessel::TDBCFile file;
    if (!file.openFile(full(kMonsterPath).c_str()))
    {
        BIOLOGY_LOG_I("%s 打开失败!", kMonsterPath);
        writeReport(report, "error:[Monster.csv]打开失败:%s\n", kMonsterPath);
        return false;
    }
    file.getFieldCount();
    const unsigned count = file.getRecordCount();
    for (unsigned r = 0; r < count; ++r)
    {
        // Every record starts from zero: nothing is carried over from the one before.
        MonsterCfgRecord m;
        readMonster(file, r, m, report);
        if (m_monsters.count(m.id))
            writeReport(report, "error:[%s][ID=%d]已经重复了!\n", kMonsterPath, m.id);
        m_monsters.emplace(m.id, std::move(m));
    }
    return true;
}

void BiologyTableCfg::readMonster(const Tessel::ITDBCFile& f, unsigned r, MonsterCfgRecord& m,
                                  std::FILE* report) const
{
    static const std::string none;
    auto num = [&](unsigned col) { return f.getInt32(r, col, 0); };
    auto text = [&](unsigned col) { return f.getString(r, col, none); };
    auto kind = [&](unsigned col, std::int32_t& field) {
        const std::int32_t v = num(col);
        if (v >= 0 && v <= 2)
            field = v;
    };

    m.id = num(0);
    m.text1 = text(1);
    m.text2 = text(2);
    m.text3 = text(3);
    m.mutualId = num(4);
    for (const Tessel::String& piece : splitCell(text(5), ";"))
    {
        std::vector<Tessel::String> p = splitCell(piece, "#");
        if (p.size() == 2)
            m.models.push_back(MonsterModelEntry{pieceInt(p[0]), pieceFloat(p[1])});
    }
    m.value6 = num(6);
    m.value7 = num(7);
    m.value8 = num(8);
    kind(9, m.kind9);
    m.list10 = intList(text(10), ";");
    m.value11 = num(11);
    kind(12, m.kind12);
    if (!intPair(text(13), m.pair13First, m.pair13Second))
        m.pair13First = m.pair13Second = 0;
    if (!intPair(text(14), m.pair14First, m.pair14Second))
        m.pair14First = m.pair14Second = 0;
    std::int32_t low = 0, high = 0;
    if (intPair(text(15), low, high))
    {
        m.moneyRange.push_back(MonsterMoneyRange{high, low});
        if (low > high)
            writeReport(report, "error:[Monster.csv][ID=%d]携带金钱:下限>上限\n", m.id);
    }
    m.fixed196 = 10000;
    if (!intPair(text(16), m.pair16First, m.pair16Second))
        m.pair16First = m.pair16Second = 0;
    m.list17 = intList(text(17), "#");
    m.list18 = intList(text(18), "#");
    m.list19 = intList(text(19), ";");
    const std::string effects = text(20);
    for (const Tessel::String& piece : splitCell(effects, ";"))
    {
        EffectCfgRecord effect;
        if (parseEffect(piece.str(), effect))
            m.effects.push_back(std::move(effect));
        else if (m_effectParse)
            writeReport(report, "error:[%s][ID=%d][错误效果=%s]\n", kMonsterPath, m.id, effects.c_str());
    }
    m.hpMax = num(21);
    m.hp = num(22);
    m.hpMin = num(23);
    if (m.hpMax < m.hp)
        writeReport(report, "error:[Monster.csv][ID=%d]HP上限 < 当前HP \n", m.id);
    if (m.hp < m.hpMin)
        writeReport(report, "error:[Monster.csv][ID=%d]最低HP > 当前HP \n", m.id);
    if (m.hpMax < m.hpMin)
        writeReport(report, "error:[Monster.csv][ID=%d]最低HP > HP上限 \n", m.id);
    m.spMax = num(24);
    m.sp = num(25);
    if (m.spMax < m.sp)
        writeReport(report, "error:[Monster.csv][ID=%d]SP上限 < 当前SP \n", m.id);
    m.damageMin = num(26);
    m.damageMax = num(27);
    if (m.damageMax < m.damageMin)
        writeReport(report, "error:[Monster.csv][%d]伤害上限 < 伤害下限 \n", m.id);
    m.value28 = num(28);
    m.value29 = num(29);
    m.value30 = num(30);
    m.value31 = num(31);
    m.value32 = num(32);
    std::vector<Tessel::String> weights = splitCell(text(33), ";");
    for (std::size_t i = 0; i < weights.size() && i < 4; ++i)
    {
        std::vector<Tessel::String> p = splitCell(weights[i], "#");
        if (!p.empty())
            m.weights33[i] = MonsterWeight{pieceInt(p[0]), 100};
    }
    const std::string armour = text(34);
    if (!intPair(armour, m.armourBreakFirst, m.armourBreakSecond))
        GLOBAL_LOG_E("%s 破防伤害，是一个范围值，上下限。", armour.c_str());
    std::int32_t* const values35[] = {&m.value35, &m.value36, &m.value37, &m.value38, &m.value39,
                                      &m.value40, &m.value41, &m.value42, &m.value43};
    for (unsigned i = 0; i < 9; ++i)
        *values35[i] = num(35 + i);
    m.flag44 = num(44) != 0 ? 1 : 0;
    m.flag45 = num(45) != 0 ? 1 : 0;
    kind(46, m.kind46);
    m.value47 = num(47);
    m.value48 = num(48);
    m.value49 = num(49);
    m.value50 = num(50);
    std::vector<MonsterIntPair>* const pairs[] = {&m.pairs51, &m.pairs52, &m.pairs53, &m.pairs54, &m.pairs55};
    for (unsigned i = 0; i < 5; ++i)
        *pairs[i] = pairList(text(51 + i));
    for (const Tessel::String& piece : splitCell(text(56), ";"))
    {
        std::vector<Tessel::String> p = splitCell(piece, "#");
        if (p.size() < 2)
            continue;
        MonsterGroupEntry g;
        g.first = pieceInt(p[0]);
        for (std::size_t i = 1; i < p.size(); ++i)
            g.rest.push_back(pieceInt(p[i]));
        m.groups56.push_back(std::move(g));
    }
    m.list57 = intList(text(57), ";");
    m.list58 = intList(text(58), ";");
    m.value59 = num(59);
    m.text60 = text(60);
    m.cursorKind = num(61);
    m.value62 = num(62);
    m.fixed596 = 10000;
    m.value63 = num(63);
    m.value64 = num(64);
    for (const Tessel::String& piece : splitCell(text(65), ";"))
    {
        std::vector<Tessel::String> p = splitCell(piece, "#");
        if (p.size() == 3)
            m.triples65.push_back(MonsterTriple{pieceInt(p[0]), pieceInt(p[1]), pieceInt(p[2])});
    }
    m.value66 = num(66);
    m.value67 = num(67);
    m.value68 = num(68);
    m.value69 = f.getFloat(r, 69, 0.0f);
}

const MonsterCfgRecord* BiologyTableCfg::findMonster(std::int32_t monsterId)
{
    auto it = m_monsters.find(monsterId);
    return it == m_monsters.end() ? nullptr : &it->second;
}

// ---- CreateBiology.csv of every map

bool BiologyTableCfg::loadCreatePoints(std::FILE* report)
{
    for (const MapFolder& map : mapFolders())
        readCreatePointFile(mapFile(map.folder, "CreateBiology.csv"), map.mapId, report);
    checkCreateGroups(report);
    return true;
}

void BiologyTableCfg::readCreatePointFile(const std::string& path, std::int32_t mapId, std::FILE* report)
{
    TableReader t;
    if (!t.open(full(path).c_str()))
    {
        BIOLOGY_LOG_I("%s 打开失败", path.c_str());
        writeReport(report, "error:[%s]打开失败!\n", path.c_str());
        return;
    }
    const std::vector<int> fields = t.matchColumns(kPointNames);
    for (int row = 0; row < t.rowCount(); ++row)
    {
        // Every row starts from zero: a row without a column does not inherit the row before.
        CreatePointRecord p;
        for (int col = 0; col < static_cast<int>(fields.size()); ++col)
        {
            switch (fields[col])
            {
            case PointId: p.pointId = t.getInt(row, col); break;
            case GroupId: p.groupId = t.getInt(row, col); break;
            case Probability: p.probability = t.getInt(row, col); break;
            case TemplateId: p.templateId = t.getInt(row, col); break;
            case Position:
            {
                std::vector<Tessel::String> pieces = splitCell(t.getString(row, col), " ");
                if (pieces.size() == 3)
                {
                    p.x = pieceInt(pieces[0]);
                    p.y = pieceInt(pieces[2]);
                }
                break;
            }
            case Radius: p.radius = t.getInt(row, col); break;
            case Facing:
            {
                std::vector<Tessel::String> parts = splitCell(t.getString(row, col), "#");
                if (parts.size() == 3)
                {
                    p.facing1 = pieceInt(parts[0]);
                    p.facing2 = pieceInt(parts[1]);
                    p.facing3 = pieceInt(parts[2]);
                }
                break;
            }
            case CreateEvent: p.createEventId = t.getInt(row, col); break;
            case DeleteEvent: p.deleteEventId = t.getInt(row, col); break;
            case StartRefreshEvent: p.startRefreshEventId = t.getInt(row, col); break;
            case StopRefreshEvent: p.stopRefreshEventId = t.getInt(row, col); break;
            case MoveMode: p.moveMode = t.getInt(row, col) != 0 ? 1 : 0; break;
            case RangeRadius: p.rangeRadius = t.getInt(row, col); break;
            case PathId: p.pathId = t.getInt(row, col); break;
            case StayTime: intPair(t.getString(row, col), p.stayTime1, p.stayTime2); break;
            default: break;
            }
        }
        p.mapId = mapId;

        if (p.createEventId != 0)
        {
            auto& events = m_createEvents.mapEntry(mapId);
            auto it = events.find(p.createEventId);
            if (it == events.end())
            {
                events.emplace(p.createEventId,
                               CreateEventGroup{p.createEventId, {p.pointId}, p.templateId, p.groupId, mapId, 0});
            }
            else
            {
                it->second.pointIds.push_back(p.pointId);
                if (it->second.groupId != p.groupId)
                {
                    GLOBAL_LOG_E("地图ID = %d: 创建事件ID=%d错误对应上创建组ID=%d", mapId, p.createEventId, p.groupId);
                    writeReport(report, "error:地图ID = %d: 创建事件ID=%d错误对应上创建组ID=%d\n", mapId,
                                p.createEventId, p.groupId);
                }
                it->second.templateId = p.templateId;
            }
        }
        if (p.deleteEventId != 0)
        {
            auto& events = m_deleteEvents.mapEntry(mapId);
            auto it = events.find(p.deleteEventId);
            if (it == events.end())
                events.emplace(p.deleteEventId, DeleteEventGroup{p.deleteEventId, {p.pointId}, mapId});
            else
                it->second.pointIds.push_back(p.pointId);
        }
        if (p.startRefreshEventId != 0)
        {
            auto& events = m_startRefreshEvents.mapEntry(mapId);
            auto it = events.find(p.startRefreshEventId);
            if (it == events.end())
            {
                events.emplace(p.startRefreshEventId,
                               StartRefreshEventGroup{{p.pointId}, p.groupId, p.templateId, p.startRefreshEventId, mapId});
            }
            else
            {
                it->second.pointIds.push_back(p.pointId);
                it->second.groupId = p.groupId;
                it->second.templateId = p.templateId;
                it->second.mapId = mapId;
            }
        }
        if (p.stopRefreshEventId != 0)
        {
            auto& events = m_stopRefreshEvents.mapEntry(mapId);
            auto it = events.find(p.stopRefreshEventId);
            if (it == events.end())
                events.emplace(p.stopRefreshEventId, StopRefreshEventGroup{{p.pointId}, p.stopRefreshEventId, mapId});
            else
                it->second.pointIds.push_back(p.pointId);
        }
        m_createPoints.mapEntry(mapId)[p.pointId] = p;
    }
}

void BiologyTableCfg::checkCreateGroups(std::FILE* report)
{
    // A group is reported once for every point of it, in the order of the walk;
    // each map's group sums are gathered in one pass first (32-bit sums, as the table's cells).
    for (const auto& entry : m_createPoints.entries)
    {
        std::unordered_map<std::int32_t, std::uint32_t> sums;
        for (const auto& point : entry.records)
            if (point.second.groupId != 0)
                sums[point.second.groupId] += static_cast<std::uint32_t>(point.second.probability);
        for (const auto& point : entry.records)
        {
            if (point.second.groupId == 0)
                continue;
            const auto sum = static_cast<std::int32_t>(sums[point.second.groupId]);
            if (sum == 100)
                continue;
            GLOBAL_LOG_E("地图ID = %d :生物创建组ID=%d，出错误，概率之和不等于100%%，此时等于=%d", entry.mapId,
                         point.second.groupId, sum);
            writeReport(report, "error:地图ID = %d :生物创建组ID=%d，出错误，概率之和不等于100%%，此时等于=%d\n",
                        entry.mapId, point.second.groupId, sum);
        }
    }
}

CreateGroup BiologyTableCfg::getCreateGroup(std::int32_t mapId, std::int32_t groupId)
{
    CreateGroup group;
    const auto* points = m_createPoints.findMap(mapId);
    if (!points)
        return group;
    for (const auto& point : *points)
    {
        if (point.second.groupId != groupId)
            continue;
        group.members.push_back(CreateGroupMember{point.second.pointId, point.second.probability});
        group.mapId = point.second.mapId;
        group.groupId = groupId;
    }
    return group;
}

const CreatePointRecord* BiologyTableCfg::findCreatePointByTemplate(std::int32_t mapId, std::int32_t templateId)
{
    const auto* points = m_createPoints.findMap(mapId);
    if (!points)
        return nullptr;
    for (const auto& point : *points)
        if (point.second.templateId == templateId)
            return &point.second;
    return nullptr;
}

// ---- Template.csv and path.csv of every map

bool BiologyTableCfg::loadTemplates(std::FILE* report)
{
    for (const MapFolder& map : mapFolders())
    {
        const std::string path = mapFile(map.folder, "Template.csv");
        TableReader t;
        if (!t.open(full(path).c_str()))
        {
            BIOLOGY_LOG_I("%s 打开失败", path.c_str());
            writeReport(report, "error:[%s]打开失败!\n", path.c_str());
            continue;
        }
        const std::vector<int> fields = t.matchColumns(kTemplateNames);
        for (int row = 0; row < t.rowCount(); ++row)
        {
            BiologyTemplateRecord tpl;
            for (int col = 0; col < static_cast<int>(fields.size()); ++col)
            {
                switch (fields[col])
                {
                case TplId: tpl.templateId = t.getInt(row, col); break;
                case TplBiologies:
                    for (const Tessel::String& piece : splitCell(t.getString(row, col), ";"))
                    {
                        std::vector<Tessel::String> p = splitCell(piece, "#");
                        if (p.size() == 2)
                            tpl.biologies.push_back(BiologyWeight{pieceInt(p[0]), pieceInt(p[1])});
                        else
                            tpl.biologies.push_back(BiologyWeight{pieceInt(piece), 100});
                    }
                    break;
                case TplRefresh1: tpl.refreshTime1 = t.getInt(row, col); break;
                case TplRefresh2: tpl.refreshTime2 = t.getInt(row, col); break;
                default: break;
                }
            }
            tpl.mapId = map.mapId;
            m_templates.mapEntry(map.mapId)[tpl.templateId] = tpl;
        }
    }
    return true;
}

const BiologyTemplateRecord* BiologyTableCfg::findTemplateWithBiology(std::int32_t mapId, std::int32_t biologyId)
{
    const auto* templates = m_templates.findMap(mapId);
    if (!templates)
        return nullptr;
    for (const auto& tpl : *templates)
        for (const BiologyWeight& b : tpl.second.biologies)
            if (b.biologyId == biologyId)
                return &tpl.second;
    return nullptr;
}

bool BiologyTableCfg::loadPaths(std::FILE* report)
{
    for (const MapFolder& map : mapFolders())
    {
        const std::string path = mapFile(map.folder, "path.csv");
        TableReader t;
        if (!t.open(full(path).c_str()))
        {
            BIOLOGY_LOG_I("%s 打开失败!", path.c_str());
            writeReport(report, "error:[%s]打开失败!\n", path.c_str());
            continue;
        }
        const int rows = t.rowCount();
        int row = 0;
        while (row < rows)
        {
            MovePathRecord p;
            p.pathId = t.getInt(row, 0);
            p.pathValue1 = t.getInt(row, 1);
            p.pathValue2 = t.getInt(row, 2);
            const int n = t.getInt(row, 4);
            ++row;
            // Every counted point row is consumed, also past the end of the file.
            for (int i = 0; i < n && row < rows; ++i, ++row)
            {
                std::vector<Tessel::String> pieces = splitCell(t.getString(row, 5), " ");
                if (pieces.size() != 3)
                    continue;
                const int x = pieceInt(pieces[0]);
                const int y = pieceInt(pieces[2]);
                if (x < std::numeric_limits<std::int16_t>::min() || x > std::numeric_limits<std::int16_t>::max() ||
                    y < std::numeric_limits<std::int16_t>::min() || y > std::numeric_limits<std::int16_t>::max())
                {
                    GLOBAL_LOG_E("%s 路径ID=%d: 路径点(%d, %d)超出16位坐标范围", path.c_str(), p.pathId, x, y);
                    continue;
                }
                p.points.push_back(static_cast<std::uint16_t>(x) | (static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16));
            }
            p.mapId = map.mapId;
            m_paths.mapEntry(map.mapId)[p.pathId] = std::move(p);
        }
    }
    return true;
}

// ---- AI.csv and AISpeek.csv

AIPropertyCheck BiologyTableCfg::readPropertyCheck(const std::string& cell) const
{
    AIPropertyCheck check;
    std::vector<Tessel::String> p = splitCell(cell, "#");
    if (p.size() != 4)
        return check;
    check.propertyKey = m_properties ? m_properties->getKeyByName(p[0].c_str()) : -1;
    if (Tessel::StringUtil::compareNoCase(p[1].c_str(), "万分比") == 0)
        check.mode = 1;
    else if (Tessel::StringUtil::compareNoCase(p[1].c_str(), "定值") == 0)
        check.mode = 2;
    check.value1 = pieceInt(p[2]);
    check.value2 = pieceInt(p[3]);
    return check;
}

bool BiologyTableCfg::loadAI(std::FILE* report)
{
    TableReader t;
    if (!t.open(full(kAIPath).c_str()))
    {
        BIOLOGY_LOG_I("%s 打开失败", kAIPath);
        writeReport(report, "error:[%s]打开失败!\n", kAIPath);
        return false;
    }
    const std::vector<int> fields = t.matchColumns(kAINames);
    for (int row = 0; row < t.rowCount(); ++row)
    {
        MonsterAIRecord ai;
        // A group's probability applies once the whole row is read, wherever its column stands.
        std::vector<std::pair<std::int32_t, std::int32_t>> chances;
        for (int col = 0; col < static_cast<int>(fields.size()); ++col)
        {
            const int field = fields[col];
            if (field < 0)
                continue;
            if (field >= AiAction1 && field <= AiAction8)
            {
                const std::int32_t g = field - AiAction1;
                for (const Tessel::String& piece : splitCell(t.getString(row, col), ";"))
                {
                    std::vector<Tessel::String> p = splitCell(piece, "#");
                    if (p.size() != 2)
                        continue;
                    AIAction action;
                    action.groupIndex = g;
                    if (p[0] == "释放技能")
                    {
                        action.kind = 0;
                        action.value = pieceInt(p[1]);
                    }
                    else if (p[0] == "对话")
                    {
                        action.kind = 1;
                        action.text = p[1];
                    }
                    else if (p[0] == "替换生物")
                    {
                        action.kind = 2;
                        action.value = pieceInt(p[1]);
                    }
                    else
                        continue;
                    ai.actionGroups[g].push_back(std::move(action));
                }
                continue;
            }
            if (field >= AiChance1 && field <= AiChance8)
            {
                chances.emplace_back(field - AiChance1, t.getInt(row, col));
                continue;
            }
            switch (field)
            {
            case AiId: ai.aiId = t.getInt(row, col); break;
            case AiPriority: ai.priority = t.getInt(row, col); break;
            case AiCooldown: ai.cooldown = t.getInt(row, col); break;
            case AiFrontRow: ai.frontRowChance = t.getInt(row, col); break;
            case AiRoundTime: ai.roundTime = t.getInt(row, col); break;
            case AiJoint:
            {
                const int v = t.getInt(row, col);
                ai.jointAttack = (v == 1 || v == 2) ? v : 0;
                break;
            }
            case AiRoundRange: ai.roundRange = rangeList(t.getString(row, col)); break;
            case AiEnemyCount: ai.enemyCountRange = rangeList(t.getString(row, col)); break;
            case AiFriendNpcs:
                for (const MonsterIntPair& p : pairList(t.getString(row, col)))
                    ai.friendNpcs.push_back(AIIntPair{p.first, p.second});
                break;
            case AiFriendCount: ai.friendCountRange = rangeList(t.getString(row, col)); break;
            case AiSelfBuffTypes: ai.selfBuffTypes = intList(t.getString(row, col), ";"); break;
            case AiSelfBuffs: ai.selfBuffs = intList(t.getString(row, col), ";"); break;
            case AiSelfMissing: ai.selfMissingBuffs = intList(t.getString(row, col), ";"); break;
            case AiSelfProperty: ai.selfPropertyCheck = readPropertyCheck(t.getString(row, col)); break;
            case AiSelfAlive: ai.selfAlive = t.getInt(row, col) != 0 ? 1 : 0; break;
            case AiSpecial: ai.specialTrigger = t.getString(row, col); break;
            case AiRelation:
            {
                const int v = t.getInt(row, col);
                ai.relation = (v >= 0 && v <= 2) ? v : 0;
                break;
            }
            case AiTargetBuffs: ai.targetBuffs = intList(t.getString(row, col), ";"); break;
            case AiTargetState: ai.targetState = t.getInt(row, col) != 0 ? 1 : 0; break;
            case AiBiologyIds: ai.biologyIds = intList(t.getString(row, col), ";"); break;
            case AiTargetProperty: ai.targetPropertyCheck = readPropertyCheck(t.getString(row, col)); break;
            case AiSkills: ai.skills = intList(t.getString(row, col), ";"); break;
            default: break;
            }
        }
        for (const auto& c : chances)
        {
            auto it = ai.actionGroups.find(c.first);
            if (it == ai.actionGroups.end())
                continue;
            for (AIAction& action : it->second)
                action.chance = c.second;
        }
        if (report)
        {
            if (ai.frontRowChance > 0 && ai.relation == 1)
                writeReport(report, "error:[%s][ID=%d]攻击前排概率>0,敌友关系应该是敌方,此时是错填:友方\n", kAIPath,
                            ai.aiId);
            else if (ai.frontRowChance > 0 && ai.relation == 2)
                writeReport(report, "error:[%s][ID=%d]攻击前排概率>0,敌友关系应该是敌方,此时是错填:自己\n", kAIPath,
                            ai.aiId);
            if (m_aiRecords.count(ai.aiId))
                writeReport(report, "error:[%s][ID=%d]已经重复了!\n", kAIPath, ai.aiId);
            std::int64_t sum = 0;
            for (const auto& group : ai.actionGroups)
                if (!group.second.empty())
                    sum += group.second.front().chance;
            if (sum > 0 && sum != 10000)
                writeReport(report, "error:[%s][ID=%d]概率总和不等于10000.此时等于=%lld\n", kAIPath, ai.aiId,
                            static_cast<long long>(sum));
        }
        m_aiRecords.emplace(ai.aiId, std::move(ai));
    }
    return true;
}

const MonsterAIRecord* BiologyTableCfg::findAI(std::int32_t aiId)
{
    auto it = m_aiRecords.find(aiId);
    return it == m_aiRecords.end() ? nullptr : &it->second;
}

bool BiologyTableCfg::loadSpeeches(std::FILE* report)
{
    TableReader t;
    if (!t.open(full(kSpeechPath).c_str()))
    {
        BIOLOGY_LOG_I("%s 打开失败", kSpeechPath);
        writeReport(report, "error:[%s]打开失败!\n", kSpeechPath);
        return false;
    }
    for (int row = 0; row < t.rowCount(); ++row)
    {
        AISpeechRecord& s = m_speeches[t.getInt(row, 0)];
        s.speechId = t.getInt(row, 0);
        for (int i = 0; i < 4; ++i)
            s.texts[i] = t.getString(row, 1 + i);
    }
    return true;
}

const AISpeechRecord* BiologyTableCfg::findSpeech(std::int32_t speechId)
{
    auto it = m_speeches.find(speechId);
    return it == m_speeches.end() ? nullptr : &it->second;
}

// ---- MonsterMutual.csv

bool BiologyTableCfg::loadMutuals(std::FILE* report)
{
    TableReader t;
    if (!t.open(full(kMutualPath).c_str()))
    {
        BIOLOGY_LOG_I("%s 打开失败!", kMutualPath);
        writeReport(report, "error:[%s]打开失败!\n", kMutualPath);
        return false;
    }
    for (int row = 0; row < t.rowCount(); ++row)
    {
        MonsterMutualRecord m;
        m.mutualId = t.getInt(row, 0);
        m.text1 = t.getString(row, 1);
        m.text2 = t.getString(row, 2);
        m.text3 = t.getString(row, 3);
        m.flag4 = t.getInt(row, 4) != 0;
        m.flag5 = t.getInt(row, 5) != 0;
        for (int i = 0; i < MonsterMutualRecord::kEntries; ++i)
            readMutualEntry(t.getString(row, 6 + i), m.mutualId, m.entries[i], report);
        if (m_mutuals.count(m.mutualId))
            writeReport(report, "error:[%s][ID=%d]已经重复了!\n", kMutualPath, m.mutualId);
        m_mutuals[m.mutualId] = std::move(m);
    }
    return true;
}

void BiologyTableCfg::readMutualEntry(const std::string& cell, std::int32_t id, MutualEntry& entry,
                                      std::FILE* report) const
{
    if (cell.empty())
        return;
    std::string head;
    std::vector<std::string> groups;
    splitEntry(cell, head, groups);

    std::vector<Tessel::String> headParts = splitCell(head, "#");
    if (!headParts.empty())
        entry.icon = iconImage(headParts[0]);
    if (headParts.size() >= 2)
        entry.title = headParts[1];

    if (!groups.empty())
    {
        for (const Tessel::String& piece : splitCell(groups[0], ";"))
        {
            std::vector<Tessel::String> p = splitCell(piece, "#");
            MutualCondition c;
            c.kind = p.empty() ? 100 : conditionKind(p[0]);
            switch (p.size())
            {
            case 1: break;
            case 2: c.argB = pieceInt(p[1]); break;
            case 3:
                c.argA = pieceInt(p[2]);
                c.argB = pieceInt(p[1]);
                if (c.kind == 5)
                {
                    const std::int32_t career = careerCode(p[1]);
                    c.argB = career < 0 ? 0 : career;
                    if (career < 0)
                    {
                        writeReport(report, "error:[%s][ID=%d][职业填写错误]\n", kMutualPath, id);
                        GLOBAL_LOG_E("error:[%s][ID=%d][职业填写错误]", kMutualPath, id);
                    }
                }
                break;
            case 4:
                c.argA = pieceInt(p[3]);
                c.argB = pieceInt(p[2]);
                c.argC = pieceInt(p[1]);
                break;
            default: c = MutualCondition{100, 0, 0, 0}; break;
            }
            entry.conditions.push_back(c);
        }
    }
    if (groups.size() >= 2)
    {
        for (const Tessel::String& piece : splitCell(groups[1], ";"))
        {
            std::vector<Tessel::String> p = splitCell(piece, "#");
            MutualAction action;
            action.text = piece;
            if (p.size() == 2)
            {
                action.argument = p[1];
                action.kind = actionKind(p[0]);
            }
            entry.actions.push_back(action);
            EffectCfgRecord effect;
            if (parseEffect(piece.str(), effect))
                entry.effects.push_back(std::move(effect));
            else if (m_effectParse)
                writeReport(report, "error:[%s][ID=%d][错误效果=%s]\n", kMutualPath, id, piece.c_str());
        }
    }
}

const MonsterMutualRecord* BiologyTableCfg::findMutual(std::int32_t mutualId)
{
    auto it = m_mutuals.find(mutualId);
    return it == m_mutuals.end() ? nullptr : &it->second;
}
