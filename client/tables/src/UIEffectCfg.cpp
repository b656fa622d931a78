#include "client/tables/UIEffectCfg.h"

#include "client/tables/TableReader.h"
#include "client/tables/UiOperationCells.h"
#include "tessel/log/LogMacros.h"

namespace
{
enum Field
{
    OrderId, ActivateOps, ActivateParam, ShowOnActivate, ReplaceOnActivate, HideOps, HideParam, InvisibleOnHide,
    RemoveOnHide, EffectWindow, EffectName, EffectParam, ActivateCount
};
const char* const kNames[] = {"顺序ID", "激活需要的操作", "激活操作的参数", "激活后是否显示", "激活后是否替换特效",
                              "隐藏需要的操作", "隐藏操作的参数", "隐藏时是否设置不可见", "隐藏时是否去掉特效",
                              "挂载特效的UI", "挂载特效名称", "特效参数", "激活次数"};
} // namespace

bool UIEffectCfg::load()
{
    return loadFrom("GameConfig/csv/Land/AutoEffect.csv");
}

const AutoEffectRecord* UIEffectCfg::findEffect(std::int32_t orderId)
{
    auto it = m_effects.find(orderId);
    return it == m_effects.end() ? nullptr : &it->second;
}

bool UIEffectCfg::loadFrom(const char* path)
{
    TableReader t;
    // The text names another reader; stored logs match it as it stands.
    if (!TABLE_OPEN_OR_LOG(t, path, "OnlineAwardCfg::init %s open failed"))
        return false;
    m_effects.clear();
    const std::vector<int> fields = t.matchColumns(kNames);
    for (int row = 0; row < t.rowCount(); ++row)
    {
        AutoEffectRecord r;
        for (int col = 0; col < static_cast<int>(fields.size()); ++col)
        {
            switch (fields[col])
            {
            case OrderId: r.orderId = t.getInt(row, col); break;
            case ActivateOps: parseUiOperations(t.getString(row, col), true, r.activateOps); break;
            case ActivateParam: r.activateParam = t.getString(row, col); break;
            case ShowOnActivate: r.showOnActivate = t.getInt(row, col) != 0; break;
            case ReplaceOnActivate: r.replaceEffectOnActivate = t.getInt(row, col) != 0; break;
            case HideOps: parseUiOperations(t.getString(row, col), true, r.hideOps); break;
            case HideParam: r.hideParam = t.getString(row, col); break;
            case InvisibleOnHide: r.invisibleOnHide = t.getInt(row, col) != 0; break;
            case RemoveOnHide: r.removeEffectOnHide = t.getInt(row, col) != 0; break;
            case EffectWindow: r.effectWindow = t.getString(row, col); break;
            case EffectName: r.effectName = t.getString(row, col); break;
            case EffectParam: r.effectParam = t.getString(row, col); break;
            case ActivateCount: r.activateCount = t.getInt(row, col); break;
            default: break;
            }
        }
        m_effects.emplace(r.orderId, std::move(r));
    }
    return true;
}
