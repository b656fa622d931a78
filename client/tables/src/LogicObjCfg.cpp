#include "client/tables/LogicObjCfg.h"

#include "client/battle/IEffectCfgParse.h"
#include "client/tables/IEntityPropertyCfg.h"
#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

namespace
{
enum Field
{
    Id, Name, ModelId, ModelScale, BlockRange, ResponseOperation, Description, ObjectType, PromptEffect, Cooldown,
    Lifetime, ActivationResultEvent, Operable, ShowInfo, ShowName, BlocksPathFinding, ShowShadow, BagSpace,
    OperatingRange, OperationMode, DeletionMode, InteractionIcon, PropertyConditions, LevelLimit, SexLimit,
    CareerLimit, LifeStateLimit, RequiredBuffs, ForbiddenBuffs, SkillConditions, CarriedItemConditions,
    MissionConditions, SpecialCondition, DeleteItems, GainItems, AddBuffs, RemoveBuffs, NpcCreateEvent,
    NpcDeleteEvent, NpcRefreshEvent, NpcStopRefreshEvent, LogicObjCreateEvent, LogicObjDeleteEvent,
    LogicObjRefreshEvent, LogicObjStopRefreshEvent, CompleteMissionTargets, ChatChannelText,
    OtherLogicObjResultEvent, TriggerResultEvent, ReplaceModel, PopupUi, PlayEffect, CreateEffect, PlayerAction,
    PlaySound, Teleport, Effect1, Effect2
};
const char* const kNames[] = {
    "ID", "名称", "模型ID", "模型比例", "阻挡范围", "响应操作", "物件描述", "物件类型", "提示光效", "冷却时间",
    "存在时间", "激活结果事件", "可否操作", "显示信息", "是否显示名字", "是否在寻路中判断", "是否显示阴影",
    "背包空间", "操作距离限制", "操作方式", "删除方式", "交互图标", "属性限制", "等级限制", "性别限制", "职业限制",
    "角色生存状态限制", "BUFF状态下限制", "非指定BUFF状态下限制", "技能ID限制", "携带物品ID限制",
    "任务ID及任务状态限制", "特殊条件", "删除物品", "获得物品", "添加BUFF", "删除BUFF", "激活NPC创建事件",
    "激活NPC删除事件", "激活NPC刷新事件", "激活NPC停止刷新事件", "激活逻辑物件创建事件", "激活逻辑物件删除事件",
    "激活逻辑物件刷新事件", "激活逻辑物件停止刷新事件", "完成任务目标", "聊天频道发送文字",
    "激活其他逻辑物件结果事件", "激活触发器结果事件", "替换模型", "弹出指定界面", "播放指定特效", "创建特效",
    "播放玩家动作", "播放指定音效", "传送角色模型", "逻辑物件作用效果1", "逻辑物件作用效果2"};
static_assert(sizeof kNames / sizeof kNames[0] == Effect2 + 1, "one header a field");

// The messages of composite cells of the wrong shape (row, column, cell).
const char* const kBlockRangeError = "%d行:%d列|逻辑物件阻挡范围【%s】配置错误，格式应该为x#x#x#x";
const char* const kPropertyError = "%d行:%d列|属性限制【%s】配置错误，格式应该为x#x#x#x;x#x#x#x";
const char* const kSkillError = "%d行:%d列|技能ID限制【%s】配置错误，格式应该为x#x;x#x";
const char* const kCarriedItemError = "%d行:%d列|携带物品ID限制【%s】配置错误，格式应该为x#x;x#x";
const char* const kMissionError = "%d行:%d列|任务限制【%s】配置错误，格式应该为x#x#x;x#x#x";
const char* const kDeleteItemError = "%d行:%d列|删除物品【%s】配置错误，格式应该为x#x;x#x";
const char* const kGainItemError = "%d行:%d列|获得物品【%s】配置错误，格式应该为x#x;x#x";
const char* const kCompleteMissionError = "%d行:%d列|完成任务目标【%s】配置错误，格式应该为x#x#x;x#x#x";
const char* const kPopupError = "%d行:%d列|弹出指定界面【%s】配置错误，格式应该为x#x";
const char* const kSoundError = "%d行:%d列|播放指定音效【%s】配置错误，格式应该为x#x";
const char* const kTeleportError = "%d行:%d列|传送角色模型【%s】配置错误，格式应该为x#x#x#x";

// The whole message, however long the cell: no fixed buffer cuts it.
void cellError(const char* pattern, int row, int col, const std::string& cell)
{
    const Tessel::String message(Tessel::String::fmt, pattern, row, col, cell.c_str());
    GLOBAL_LOG_E("LogicObjCfg::loadLogicObjCfg %s", message.c_str());
}

std::int32_t direction(const Tessel::String& name)
{
    static const char* const kDirections[] = {"左", "左下", "下", "右下", "右", "右上", "上", "左上"};
    for (std::int32_t i = 0; i < 8; ++i)
        if (name == kDirections[i])
            return i;
    return 0;
}

// Groups at ";" of exactly n "#" values each; a group of another shape is logged and dropped.
template <class Add>
void groups(const std::string& cell, std::size_t n, const char* pattern, int row, int col, Add add)
{
    for (const Tessel::String& group : splitCell(cell, ";"))
    {
        std::vector<Tessel::String> v = splitCell(group, "#");
        if (v.size() != n)
        {
            cellError(pattern, row, col, cell);
            continue;
        }
        add(v);
    }
}

std::vector<std::int32_t> idList(const std::string& cell)
{
    std::vector<std::int32_t> out;
    for (const Tessel::String& p : splitCell(cell, ";"))
        out.push_back(pieceInt(p));
    return out;
}

void idPairs(const std::string& cell, const char* pattern, int row, int col, std::vector<LogicObjIdPair>& out)
{
    groups(cell, 2, pattern, row, col, [&](const std::vector<Tessel::String>& v) {
        out.push_back(LogicObjIdPair{pieceInt(v[0]), pieceInt(v[1])});
    });
}

void missions(const std::string& cell, const char* pattern, int row, int col, std::vector<LogicObjMissionEntry>& out)
{
    groups(cell, 3, pattern, row, col, [&](const std::vector<Tessel::String>& v) {
        const std::int32_t state = pieceInt(v[2]);
        out.push_back(LogicObjMissionEntry{pieceInt(v[0]), pieceInt(v[1]), state >= 0 && state <= 3 ? state : 0});
    });
}
} // namespace

const LogicObjRecord* LogicObjCfg::getLogicObj(std::int32_t id)
{
    auto it = m_records.find(id);
    if (it != m_records.end())
        return &it->second;
    GLOBAL_LOG_E("LogicObjCfg::getLogicObj: No such logicobj[id=%d]", id);
    return nullptr;
}

const LogicObjRange* LogicObjCfg::findRange(std::int32_t value)
{
    for (const LogicObjRange& r : m_ranges)
        if (r.low <= value && value <= r.high)
            return &r;
    return nullptr;
}

bool LogicObjCfg::load()
{
    // The further tables have no loader in the client; a missing file leaves the table empty.
    loadLogicObjCfg();
    return true;
}

bool LogicObjCfg::loadLogicObjCfg(const char* path)
{
    TableReader t;
    if (!t.open(path))
    {
        GLOBAL_LOG_E("LogicObjCfg::loadLogicObjCfg %s打开失败", path ? path : "");
        return false;
    }
    const std::vector<int> fields = t.matchColumns(kNames);
    for (int row = 0; row < t.rowCount(); ++row)
    {
        LogicObjRecord r;
        bool condition = false;
        for (int col = 0; col < static_cast<int>(fields.size()); ++col)
        {
            const std::string& cell = t.getString(row, col);
            auto num = [&] { return t.getInt(row, col); };
            // The flag columns are true exactly when the cell reads as 0.
            auto flag = [&] { return t.getInt(row, col) == 0; };
            switch (fields[col])
            {
            case Id: r.id = num(); break;
            case Name: r.name = cell; break;
            case ModelId: r.modelId = num(); break;
            case ModelScale: r.modelScale = t.getFloat(row, col); break;
            case BlockRange:
            {
                if (cell.empty())
                    break;
                std::vector<Tessel::String> v = splitCell(cell, "#");
                if (v.size() != 4)
                {
                    cellError(kBlockRangeError, row, col, cell);
                    break;
                }
                r.blockXMinus = pieceInt(v[0]);
                r.blockXPlus = pieceInt(v[1]);
                r.blockYPlus = pieceInt(v[2]);
                r.blockYMinus = pieceInt(v[3]);
                break;
            }
            case ResponseOperation: r.responseOperation = num(); break;
            case Description: r.description = cell; break;
            case ObjectType: r.objectType = cell; break;
            case PromptEffect: r.promptEffect = cell; break;
            case Cooldown:
                r.cooldown = num();
                condition |= r.cooldown > 0;
                break;
            case Lifetime: r.lifetime = num(); break;
            case ActivationResultEvent: r.activationResultEvent = num(); break;
            case Operable: r.operable = flag(); break;
            case ShowInfo: r.showInfo = flag(); break;
            case ShowName: r.showName = flag(); break;
            case BlocksPathFinding: r.blocksPathFinding = flag(); break;
            case ShowShadow: r.showShadow = flag(); break;
            case BagSpace: r.bagSpace = num(); break;
            case OperatingRange: r.operatingRange = num(); break;
            case OperationMode:
            {
                const int v = num();
                r.operationMode = (v == 0 || v == 1) ? v : 0;
                break;
            }
            case DeletionMode:
            {
                const int v = num();
                r.deletionMode = (v >= 0 && v <= 2) ? v : 0;
                break;
            }
            case InteractionIcon: r.interactionIcon = cell; break;
            case PropertyConditions:
                groups(cell, 4, kPropertyError, row, col, [&](const std::vector<Tessel::String>& v) {
                    std::int32_t kind = -1;
                    if (v[1] == "整数")
                        kind = 0;
                    else if (v[1] == "万分比")
                        kind = 1;
                    if (kind < 0)
                        return;
                    const std::int32_t key = m_properties ? m_properties->getKeyByName(v[0].c_str()) : -1;
                    r.propertyConditions.push_back(
                        LogicObjPropertyCondition{key, kind, pieceInt(v[2]), pieceInt(v[3])});
                });
                break;
            case LevelLimit:
                r.levelLimit = num();
                condition |= r.levelLimit > 0;
                break;
            case SexLimit:
            {
                const int v = num();
                r.sexLimit = v == 1 ? 0 : v == 2 ? 1 : 2;
                condition |= v == 1 || v == 2;
                break;
            }
            case CareerLimit:
            {
                static const std::int32_t kCareers[] = {0, 4, 1, 5, 8};
                const int v = num();
                r.careerLimit = (v >= 1 && v <= 4) ? kCareers[v] : 0;
                condition |= v >= 1 && v <= 4;
                break;
            }
            case LifeStateLimit:
            {
                const int v = num();
                r.lifeStateLimit = v == 0 ? 2 : v == 1 ? 0 : 1;
                condition |= v != 0;
                break;
            }
            case RequiredBuffs: r.requiredBuffs = idList(cell); break;
            case ForbiddenBuffs: r.forbiddenBuffs = idList(cell); break;
            case SkillConditions: idPairs(cell, kSkillError, row, col, r.skillConditions); break;
            case CarriedItemConditions: idPairs(cell, kCarriedItemError, row, col, r.carriedItemConditions); break;
            case MissionConditions: missions(cell, kMissionError, row, col, r.missionConditions); break;
            case SpecialCondition: r.specialCondition = cell; break;
            case DeleteItems: idPairs(cell, kDeleteItemError, row, col, r.deleteItems); break;
            case GainItems: idPairs(cell, kGainItemError, row, col, r.gainItems); break;
            case AddBuffs: r.addBuffs = idList(cell); break;
            case RemoveBuffs: r.removeBuffs = idList(cell); break;
            case NpcCreateEvent: r.npcCreateEvent = num(); break;
            case NpcDeleteEvent: r.npcDeleteEvent = num(); break;
            case NpcRefreshEvent: r.npcRefreshEvent = num(); break;
            case NpcStopRefreshEvent: r.npcStopRefreshEvent = num(); break;
            case LogicObjCreateEvent: r.logicObjCreateEvent = num(); break;
            case LogicObjDeleteEvent: r.logicObjDeleteEvent = num(); break;
            case LogicObjRefreshEvent: r.logicObjRefreshEvent = num(); break;
            case LogicObjStopRefreshEvent: r.logicObjStopRefreshEvent = num(); break;
            case CompleteMissionTargets:
                missions(cell, kCompleteMissionError, row, col, r.completeMissionTargets);
                break;
            case ChatChannelText: r.chatChannelText = num(); break;
            case OtherLogicObjResultEvent: r.otherLogicObjResultEvent = num(); break;
            case TriggerResultEvent: r.triggerResultEvent = num(); break;
            case ReplaceModel: r.replaceModel = num(); break;
            case PopupUi:
            case PlaySound:
            {
                if (cell.empty())
                    break;
                const bool popup = fields[col] == PopupUi;
                std::vector<Tessel::String> v = splitCell(cell, "#");
                if (v.size() != 2)
                {
                    cellError(popup ? kPopupError : kSoundError, row, col, cell);
                    break;
                }
                (popup ? r.popupUiName : r.soundName) = v[0];
                (popup ? r.popupUiValue : r.soundValue) = pieceInt(v[1]);
                break;
            }
            case PlayEffect: r.playEffect = cell; break;
            case CreateEffect: r.createEffect = cell; break;
            case PlayerAction: r.playerAction = cell; break;
            case Teleport:
            {
                if (cell.empty())
                    break;
                std::vector<Tessel::String> v = splitCell(cell, "#");
                if (v.size() != 4)
                {
                    cellError(kTeleportError, row, col, cell);
                    break;
                }
                for (int i = 0; i < 3; ++i)
                    r.teleportValues[i] = pieceInt(v[i]);
                r.teleportDirection = direction(v[3]);
                break;
            }
            case Effect1:
            case Effect2:
                if (m_effectParse && !cell.empty())
                    m_effectParse->parseEffectCfg(cell.c_str(), fields[col] == Effect1 ? r.effect1 : r.effect2);
                break;
            default: break;
            }
        }
        condition |= !r.propertyConditions.empty() || !r.requiredBuffs.empty() || !r.forbiddenBuffs.empty() ||
                     !r.skillConditions.empty() || !r.carriedItemConditions.empty() ||
                     !r.missionConditions.empty() || !r.specialCondition.empty();
        r.hasCondition = condition;
        m_records[r.id] = std::move(r);
    }
    return true;
}
