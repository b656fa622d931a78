#include "EffectCfgTable.h"

#include "client/battle/EffectCfgParse.h"
#include "client/battle/EffectCfgRecord.h"
#include "tessel/string/StringUtil.h"

#include <cstdio>
#include <unordered_map>

namespace EffectCfgTable
{
namespace
{
Row plain(const char* name, int type, Rule rule, int n, const char* layout, bool every, Form form, int count,
          const char* label, const char* ownText)
{
    Row row;
    row.name = name;
    row.kind = Kind::Plain;
    row.type = static_cast<std::int16_t>(type);
    row.rule = rule;
    row.n = static_cast<std::uint8_t>(n);
    row.layout = layout;
    row.every = every;
    row.form = form;
    row.formCount = static_cast<std::uint8_t>(count);
    row.label = label;
    row.ownText = ownText;
    return row;
}

Row valueKind(const char* name, int n, std::initializer_list<std::int16_t> types, std::int16_t anyOther, Other other,
              char values, Form form, int count, const char* label)
{
    Row row;
    row.name = name;
    row.kind = Kind::ValueKind;
    row.rule = Rule::Exact;
    row.n = static_cast<std::uint8_t>(n);
    row.layout = values == 'i' ? "i" : "d";
    row.every = true;
    row.form = form;
    row.formCount = static_cast<std::uint8_t>(count);
    row.label = label;
    int k = 0;
    for (std::int16_t type : types)
        row.kindTypes[k++] = type;
    row.anyOther = anyOther;
    row.other = other;
    return row;
}

Row own(const char* name, int type, OwnRule rule, Rule count, int n, int n2, const char* layout, Form form,
        const char* label = nullptr, const char* ownText = nullptr, std::int32_t constant = 0)
{
    Row row;
    row.name = name;
    row.kind = Kind::Own;
    row.type = static_cast<std::int16_t>(type);
    row.own = rule;
    row.rule = count;
    row.n = static_cast<std::uint8_t>(n);
    row.n2 = static_cast<std::uint8_t>(n2);
    row.layout = layout;
    row.form = form;
    row.label = label;
    row.ownText = ownText;
    row.constant = constant;
    return row;
}

float asDecimal(const Tessel::String& field)
{
    return readDecimal(field);
}

// Fields 1.. by the row's letters (d, i, r); the count is checked first.
bool placement(const Row& row, const Fields& f, const char* definition, EffectCfgRecord& record)
{
    if (!countFits(row, f.size()))
        return refuse(row, definition);
    record.type = row.type;
    for (std::size_t k = 1; k < f.size() && row.layout[k - 1]; ++k)
    {
        char letter = row.layout[k - 1];
        record.params.push_back(letter == 'd' ? asDecimal(f[k]) : letter == 'i' ? readInteger(f[k]) : readDirection(f[k]));
    }
    return true;
}

// A placement followed by the force flag of field 6.
bool teleport(const Row& row, const Fields& f, const char* definition, EffectCfgRecord& record)
{
    if (!placement(row, f, definition, record))
        return false;
    record.params.push_back(f.size() == 7 && f[6].str() == "强制传送" ? 1.0f : 0.0f);
    return true;
}

bool returnFromWrongLayer(const Row& row, const Fields& f, const char* definition, EffectCfgRecord& record)
{
    if (!countFits(row, f.size()))
        return refuse(row, definition);
    record.type = row.type;
    for (std::size_t k = 1; k < f.size(); ++k)
        record.params.push_back(k > 1 && (k - 1) % 4 == 0 ? readDirection(f[k]) : asDecimal(f[k]));
    return true;
}

bool familyTeleport(const Row& row, const Fields& f, const char* definition, EffectCfgRecord& record)
{
    if (!countFits(row, f.size()))
        return refuse(row, definition);
    int direction = EffectCfgParse::parseDirection(f[3].str());
    if (direction == 100)
        return refuse(row, definition);
    record.type = row.type;
    record.params.push_back(asDecimal(f[1]));
    record.params.push_back(asDecimal(f[2]));
    record.params.push_back(static_cast<float>(direction));
    return true;
}

// Marriage rows: the name (or the row's own text) as the text, decimals after it.
bool marriage(const Row& row, const Fields& f, const char* definition, EffectCfgRecord& record)
{
    if (!countFits(row, f.size()))
        return refuse(row, definition);
    record.type = row.type;
    record.text = row.constant ? "进入婚礼礼堂" : row.name;
    if (!row.constant)
        for (std::size_t k = 1; k < f.size() && row.layout[k - 1]; ++k)
            record.params.push_back(asDecimal(f[k]));
    return true;
}

bool openWindow(const Row& row, const Fields& f, const char* definition, EffectCfgRecord& record)
{
    if (!countFits(row, f.size()))
        return refuse(row, definition);
    record.type = row.type;
    record.text = f[1];
    return true;
}

bool multiProperty(const Row& row, const Fields& f, const char* definition, EffectCfgRecord& record)
{
    if (!countFits(row, f.size()))
        return refuse(row, definition);
    record.type = row.type;
    record.text = definition;
    return true;
}

bool familySpending(const Row& row, const Fields& f, const char* definition, EffectCfgRecord& record)
{
    if (!countFits(row, f.size()))
        return refuse(row, definition);
    record.type = row.type;
    record.params.push_back(static_cast<float>(row.constant));
    return true;
}

bool forbidCommand(const Row& row, const Fields& f, const char* definition, EffectCfgRecord& record)
{
    if (!countFits(row, f.size()))
        return refuse(row, definition);
    record.type = row.type;
    record.params.push_back(f.size() == 1 ? 5.0f : asDecimal(f[1]));
    return true;
}

bool miniGame(const Row& row, const Fields& f, const char* definition, EffectCfgRecord& record)
{
    if (f.size() < 2)
        return refuseUnlisted(definition);
    static const char* const games[3] = {"翻宝藏", "找茬", "木桶刺杀"};
    int code = 0;
    for (int g = 0; g < 3 && !code; ++g)
        if (Tessel::StringUtil::compareNoCase(f[1].c_str(), games[g]) == 0)
            code = g + 1;
    record.type = row.type;
    record.params.push_back(static_cast<float>(code));
    for (std::size_t k = 2; k < f.size(); ++k)
        record.params.push_back(asDecimal(f[k]));
    return true;
}

bool rubbingWindow(const Row& row, const Fields& f, const char* definition, EffectCfgRecord& record)
{
    if (!countFits(row, f.size()))
        return refuse(row, definition);
    record.type = row.type;
    record.params.push_back(Tessel::StringUtil::compareNoCase(f[1].c_str(), "关闭") == 0 ? 0.0f : asDecimal(f[1]));
    return true;
}

bool lifeSkillWindow(const Row& row, const Fields& f, const char* definition, EffectCfgRecord& record)
{
    if (!countFits(row, f.size()))
        return refuse(row, definition);
    static const char* const skills[4] = {"挖矿", "伐木", "宝石制造", "符文制造"};
    for (int s = 0; s < 4; ++s)
        if (f[1].str() == skills[s])
        {
            record.type = 286 + s;
            return true;
        }
    return refuseUnlisted(definition);
}

bool addItem(const Row& row, const Fields& f, const char*, EffectCfgRecord& record)
{
    record.type = row.type;
    for (const Tessel::String& field : f)
        record.params.push_back(readInteger(field));
    return true;
}

bool summonPairs(const Row& row, const Fields& f, const char* definition, EffectCfgRecord& record)
{
    if (!countFits(row, f.size()))
        return refuse(row, definition);
    record.type = row.type;
    for (std::size_t k = 1; k + 1 < f.size(); k += 2)
    {
        record.params.push_back(readInteger(f[k]));
        record.params.push_back(readInteger(f[k + 1]));
    }
    return true;
}

bool changeModel(const Row& row, const Fields& f, const char* definition, EffectCfgRecord& record)
{
    if (!countFits(row, f.size()))
        return refuse(row, definition);
    Tessel::String first = f[1];
    Tessel::String second = f[2];
    first.trim(" ()");
    second.trim(" ()");
    Fields a;
    Fields b;
    Tessel::splitString(first.str(), ";", a);
    Tessel::splitString(second.str(), "#", b);
    record.type = row.type;
    record.params.push_back(static_cast<float>(a.size()));
    record.params.push_back(static_cast<float>(b.size()));
    for (const Tessel::String& x : a)
        record.params.push_back(asDecimal(x));
    for (const Tessel::String& x : b)
        record.params.push_back(asDecimal(x));
    return true;
}

// A counted list in field 1 ("a;b;n;x1;..;xn"), then groups of four (energy) or single integers.
bool manufacture(const Row& row, const Fields& f, const char* definition, EffectCfgRecord& record)
{
    if (!countFits(row, f.size()))
        return refuse(row, definition);
    Fields list;
    Tessel::splitString(f[1].str(), ";", list);
    if (list.size() < 3 || Tessel::StringUtil::toInt(list[2]) != static_cast<int>(list.size() - 3))
        return refuse(row, definition);
    record.type = row.type;
    for (const Tessel::String& x : list)
        record.params.push_back(readInteger(x));
    for (std::size_t k = 2; k < f.size(); ++k)
    {
        if (row.constant == 4)
        {
            Fields group;
            Tessel::splitString(f[k].str(), ";", group);
            if (group.size() == 4)
                for (const Tessel::String& x : group)
                    record.params.push_back(readInteger(x));
        }
        else
            record.params.push_back(readInteger(f[k]));
    }
    return true;
}

std::vector<Row> buildRows()
{
    std::vector<Row> table = {
    plain("根据等级获得经验", 159, Rule::Exact, 1, "", false, Form::B, 0, nullptr, nullptr),
    plain("护卫", 296, Rule::Exact, 1, "", false, Form::E, 0, nullptr, nullptr),
    plain("全体震飞", 62, Rule::Exact, 1, "", false, Form::E, 0, nullptr, nullptr),
    plain("乱敏", 67, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("全体乱敏", 68, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("反敏", 69, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("控制", 77, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("属性替换", 78, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("防御状态", 84, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("逃跑", 99, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("位置", 100, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("向上传送", 186, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("向下传送", 187, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("捕捉宠物", 204, Rule::Exact, 1, "", false, Form::B, 0, nullptr, nullptr),
    plain("装备分解", 151, Rule::Exact, 1, "", false, Form::B, 0, "分解装备", nullptr),
    plain("打开组队搜索", 158, Rule::Exact, 1, "", false, Form::B, 0, nullptr, nullptr),
    plain("家族战胜利", 211, Rule::Exact, 1, "", false, Form::B, 0, nullptr, nullptr),
    plain("家族战失败", 212, Rule::Exact, 1, "", false, Form::B, 0, nullptr, nullptr),
    plain("家族战平局", 213, Rule::Exact, 1, "", false, Form::B, 0, "家族战失败", nullptr),
    plain("开启家族狂欢", 214, Rule::Exact, 1, "", false, Form::B, 0, nullptr, nullptr),
    plain("缴械", 83, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("潜行状态", 221, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("禁止复活", 234, Rule::Exact, 1, "", false, Form::G, 1, nullptr, nullptr),
    plain("打开回城传送界面", 210, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("召唤宠物", 205, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("召回宠物", 206, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("属性反转Buff", 115, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("打开好友搜索", 271, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("生活技能学习界面", 290, Rule::Exact, 1, "", false, Form::C, 0, nullptr, nullptr),
    plain("打开游戏币交易中心", 306, Rule::Exact, 1, "", false, Form::C, 0, nullptr, nullptr),
    plain("偷袭", 314, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("幸运", 315, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("勇敢", 320, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("进入NPC配置战斗", 340, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("驱魔香", 345, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("赐福宝箱", 389, Rule::Exact, 1, "", false, Form::A, 0, "开逻辑物件增加修炼", nullptr),
    plain("急急如律令", 372, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("帮派奖励物品", 383, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("侦查", 387, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("帮派强盗战斗", 403, Rule::Exact, 1, "", false, Form::A, 0, nullptr, nullptr),
    plain("打开魅力之星UI", 294, Rule::Any, 0, "", false, Form::None, 0, nullptr, nullptr),
    plain("关闭本交互界面", 172, Rule::Any, 0, "", false, Form::None, 0, nullptr, nullptr),
    plain("打开邮箱", 181, Rule::Any, 0, "", false, Form::None, 0, nullptr, nullptr),
    plain("离开家族场景", 225, Rule::Any, 0, "", false, Form::None, 0, nullptr, nullptr),
    plain("寻宝小游戏开宝箱", 222, Rule::Any, 0, "", false, Form::None, 0, nullptr, nullptr),
    plain("自我删除", 250, Rule::Any, 0, "", false, Form::None, 0, nullptr, nullptr),
    plain("增加经验加成", 278, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("添加时装Buff", 279, Rule::Exact, 2, "d", false, Form::A, 0, "添加时装", nullptr),
    plain("增加捕捉概率", 280, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("增加熟练度获取", 281, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("增加技能点获取", 282, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("增加自动遇敌数", 293, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("传送次数", 300, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("改变面向", 61, Rule::Exact, 2, "d", false, Form::E, 0, nullptr, nullptr),
    plain("盲目", 76, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("SP消耗增加", 87, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("遗忘", 98, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("昏迷", 105, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("模型大小", 107, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("逃跑强化", 108, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("集气", 109, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("属性反转", 114, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("激活永久效果", 127, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("增加移动速度", 129, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("添加buff", 183, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("进入迷宫", 185, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("战胜关卡", 188, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("占领关卡", 189, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("占领关卡失败", 192, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("关卡详情", 190, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("打开商店界面", 167, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("打开拍卖界面", 168, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("接受任务", 169, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("完成任务", 170, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("打开交互界面", 171, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("激活NPC创建事件", 173, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("激活NPC刷新事件", 174, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("激活NPC删除事件", 175, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("进入战斗环境", 179, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("激活逻辑物件创建事件", 176, Rule::Exact, 2, "d", false, Form::A, 0, "激活NPC创建事件", nullptr),
    plain("激活逻辑物件刷新事件", 177, Rule::Exact, 2, "d", false, Form::A, 0, "激活NPC刷新事件", nullptr),
    plain("激活逻辑物件删除事件", 178, Rule::Exact, 2, "d", false, Form::A, 0, "激活NPC删除事件", nullptr),
    plain("激活其它触发器事件", 199, Rule::Exact, 2, "d", false, Form::A, 0, "激活NPC创建事件", nullptr),
    plain("乘船", 191, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("独立逃跑", 200, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("增加帮派资金", 374, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("增加帮派人气", 375, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("增加帮派建材", 376, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("增加帮派物资", 377, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("增加帮派帮贡", 378, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("升级家族建筑", 207, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("增加回城记录点", 209, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("习得阵法", 131, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("增加耐久定值", 134, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("增加耐久万分比", 135, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("增加磨损度定值", 137, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("增加磨损度万分比", 138, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("修复耐久", 136, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("染色", 145, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("淬炼", 146, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("获得宠物训练点", 149, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("获得技能学习点", 150, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("遇敌时间倍率", 152, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("插入卡牌", 155, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("获得经验", 160, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("乖巧", 231, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("群体护卫", 233, Rule::Exact, 2, "d", false, Form::G, 2, nullptr, nullptr),
    plain("混乱抗性", 239, Rule::Exact, 2, "d", false, Form::G, 2, nullptr, nullptr),
    plain("缴械抗性", 240, Rule::Exact, 2, "d", false, Form::G, 2, nullptr, nullptr),
    plain("控制抗性", 241, Rule::Exact, 2, "d", false, Form::G, 2, nullptr, nullptr),
    plain("昏迷抗性", 242, Rule::Exact, 2, "d", false, Form::G, 2, nullptr, nullptr),
    plain("心心相印", 299, Rule::Exact, 2, "d", false, Form::G, 3, nullptr, nullptr),
    plain("运气", 246, Rule::Exact, 2, "d", false, Form::G, 2, nullptr, nullptr),
    plain("替身", 237, Rule::Exact, 2, "d", false, Form::G, 2, nullptr, nullptr),
    plain("野外挖宝", 252, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("记录回城传送点", 261, Rule::Exact, 2, "d", false, Form::B, 0, nullptr, nullptr),
    plain("领取多倍经验", 262, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("缩小模型", 264, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("放弃处罚", 265, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("完成交互随机目标", 267, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("光环效果", 268, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("开启宝箱", 273, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("最大伤害", 277, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("骑乘", 283, Rule::Exact, 2, "d", false, Form::C, 0, nullptr, nullptr),
    plain("命运", 284, Rule::Exact, 2, "d", false, Form::C, 0, nullptr, nullptr),
    plain("增加自动攻击", 285, Rule::Exact, 2, "d", false, Form::C, 0, nullptr, nullptr),
    plain("生活技能经验加成", 292, Rule::Exact, 2, "d", false, Form::C, 0, nullptr, nullptr),
    plain("远程伤害结果", 307, Rule::Exact, 2, "d", false, Form::D, 0, nullptr, nullptr),
    plain("近战伤害结果", 308, Rule::Exact, 2, "d", false, Form::D, 0, nullptr, nullptr),
    plain("治愈", 313, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("等级远程防御", 316, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("等级近战防御", 317, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("等级增加攻击上限", 318, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("等级增加攻击下限", 319, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("冥思", 321, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("节能", 322, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("强壮", 323, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("SP等级伤害", 334, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("HP等级伤害", 335, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("远程控制抗性", 336, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("近战控制抗性", 337, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("打开门派技能", 338, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("恢复体力", 354, Rule::Exact, 2, "d", false, Form::C, 0, nullptr, nullptr),
    plain("沉默", 356, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("大丹增加修炼", 359, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("小丹增加修炼", 360, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("挖矿等级", 394, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("宝图锦囊换宝图", 400, Rule::Exact, 2, "d", false, Form::A, 0, nullptr, nullptr),
    plain("打开家族创建界面", 249, Rule::Exact, 2, "i", false, Form::B, 0, nullptr, nullptr),
    plain("无敌", 223, Rule::Exact, 2, "i", false, Form::A, 0, nullptr, nullptr),
    plain("后发", 301, Rule::Exact, 2, "i", false, Form::C, 0, nullptr, nullptr),
    plain("嘲讽", 302, Rule::Exact, 2, "i", false, Form::C, 0, nullptr, nullptr),
    plain("控制远程近战", 303, Rule::Exact, 2, "i", false, Form::C, 0, nullptr, nullptr),
    plain("连击", 312, Rule::Exact, 2, "i", false, Form::A, 0, "追击", nullptr),
    plain("被动吸血", 327, Rule::Exact, 2, "i", false, Form::A, 0, nullptr, nullptr),
    plain("物品挖宝", 343, Rule::Exact, 2, "i", false, Form::X, 0, nullptr, "EffectCfgParse::parseEffectCfg 物品挖宝#档次(0,1,2) 效果[%s],配置错误"),
    plain("放妖", 344, Rule::Exact, 2, "i", false, Form::X, 0, nullptr, "EffectCfgParse::parseEffectCfg 放妖#数量 效果[%s],配置错误"),
    plain("全场景加buff", 346, Rule::Exact, 2, "i", false, Form::A, 0, nullptr, nullptr),
    plain("减回合", 348, Rule::Exact, 2, "i", false, Form::F, 0, nullptr, nullptr),
    plain("真实伤害减伤", 349, Rule::Exact, 2, "i", false, Form::F, 0, nullptr, nullptr),
    plain("吃经验书", 350, Rule::Exact, 2, "i", false, Form::F, 0, nullptr, nullptr),
    plain("激活背包页", 351, Rule::Exact, 2, "i", false, Form::F, 0, nullptr, nullptr),
    plain("全民比武", 369, Rule::Exact, 2, "i", false, Form::F, 0, nullptr, nullptr),
    plain("气势", 379, Rule::Exact, 2, "i", false, Form::A, 0, nullptr, nullptr),
    plain("定时检测增加Buff", 380, Rule::Exact, 2, "i", false, Form::A, 0, nullptr, nullptr),
    plain("增加帮派奖励积分", 384, Rule::Exact, 2, "i", false, Form::A, 0, nullptr, nullptr),
    plain("神佑", 385, Rule::Exact, 2, "i", false, Form::A, 0, nullptr, nullptr),
    plain("潜行技能", 386, Rule::Exact, 2, "i", false, Form::A, 0, nullptr, nullptr),
    plain("按等级恢复SP", 124, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("被护卫", 58, Rule::Exact, 3, "dd", false, Form::E, 0, nullptr, nullptr),
    plain("删除BUFF", 66, Rule::Exact, 3, "dd", false, Form::E, 0, nullptr, nullptr),
    plain("追击", 70, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("分身攻击", 72, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("爆破", 75, Rule::Exact, 3, "dd", false, Form::X, 0, nullptr, "EffectCfgParse::parseEffectCfg 爆破 效果[%s],需要3个参数，配置错误"),
    plain("复活", 80, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("复活定值", 81, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("狂暴", 90, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("攻击无效", 91, Rule::Exact, 3, "dd", false, Form::H, 2, nullptr, nullptr),
    plain("习得技能", 130, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("HP转化SP", 103, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("位置填补", 104, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("超度定值", 110, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("被动加buff", 128, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("通过关卡", 193, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("删除物品", 184, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("完成任务目标", 182, Rule::Exact, 3, "dd", false, Form::F, 0, nullptr, nullptr),
    plain("偷物品", 203, Rule::Exact, 3, "dd", false, Form::B, 0, nullptr, nullptr),
    plain("增加贡献人气", 208, Rule::Exact, 3, "dd", false, Form::B, 0, nullptr, nullptr),
    plain("增加寿命", 132, Rule::Exact, 3, "dd", false, Form::B, 0, nullptr, nullptr),
    plain("增加忠诚", 133, Rule::Exact, 3, "dd", false, Form::B, 0, nullptr, nullptr),
    plain("习得宠物技能", 148, Rule::Exact, 3, "dd", false, Form::B, 0, nullptr, nullptr),
    plain("寻宝道具", 154, Rule::Exact, 3, "dd", false, Form::B, 0, nullptr, nullptr),
    plain("转血", 232, Rule::Exact, 3, "dd", false, Form::G, 3, nullptr, nullptr),
    plain("忠诚", 235, Rule::Exact, 3, "dd", false, Form::G, 3, nullptr, nullptr),
    plain("寿命", 236, Rule::Exact, 3, "dd", false, Form::G, 3, nullptr, nullptr),
    plain("护主", 245, Rule::Exact, 3, "dd", false, Form::G, 3, nullptr, nullptr),
    plain("合体", 238, Rule::Exact, 3, "dd", false, Form::G, 3, nullptr, nullptr),
    plain("反震", 243, Rule::Exact, 3, "dd", false, Form::G, 3, nullptr, nullptr),
    plain("宠物自爆", 228, Rule::Exact, 3, "dd", false, Form::G, 3, nullptr, nullptr),
    plain("吸收", 244, Rule::Exact, 3, "dd", false, Form::G, 3, nullptr, nullptr),
    plain("神力转换", 251, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("野外恢复当前HP", 269, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("野外恢复当前SP", 270, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("恢复精力值", 291, Rule::Exact, 3, "dd", false, Form::C, 0, nullptr, nullptr),
    plain("远程波动", 324, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("远程吸收", 331, Rule::Exact, 3, "dd", false, Form::G, 3, nullptr, nullptr),
    plain("远程连击", 333, Rule::Exact, 3, "dd", false, Form::G, 3, nullptr, nullptr),
    plain("挖矿技能", 357, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("制造技能", 358, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("药品恢复HP", 390, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("药品复活", 392, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("恢复宠物寿命", 395, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("食品恢复SP", 396, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("银两换宝图", 397, Rule::Exact, 3, "dd", false, Form::A, 0, nullptr, nullptr),
    plain("胁迫", 329, Rule::Exact, 3, "ii", false, Form::A, 0, nullptr, nullptr),
    plain("秒杀", 330, Rule::Exact, 3, "ii", false, Form::A, 0, nullptr, nullptr),
    plain("添加物品和挖宝次数", 342, Rule::Exact, 3, "ii", false, Form::A, 0, nullptr, nullptr),
    plain("激活仓库页", 352, Rule::Exact, 3, "ii", false, Form::F, 0, "激活背包页", nullptr),
    plain("远古妖王战斗", 353, Rule::Exact, 3, "ii", false, Form::X, 0, nullptr, "EffectCfgParse::parseEffectCfg 远古妖王战斗#type#难度 [%s],配置错误"),
    plain("妖王战斗", 364, Rule::Exact, 3, "ii", false, Form::X, 0, nullptr, "EffectCfgParse::parseEffectCfg 妖王战斗#类型，0-百年，1-千年，2-万年#类型 [%s],配置错误"),
    plain("属性活动战斗", 365, Rule::Exact, 3, "ii", false, Form::X, 0, nullptr, "EffectCfgParse::parseEffectCfg 属性活动战斗#类型，1-第一波，2-第二波，3-第三波，4-第四波，5-Boss#类型 [%s],配置错误"),
    plain("不消耗自动", 366, Rule::Exact, 3, "ii", false, Form::X, 0, nullptr, "EffectCfgParse::parseEffectCfg 不消耗自动#时间秒#时间到删除buff [%s],配置错误"),
    plain("自动回血回蓝", 367, Rule::Exact, 3, "ii", false, Form::X, 0, nullptr, "EffectCfgParse::parseEffectCfg 自动回血回蓝#战斗场数 [%s],配置错误"),
    plain("冰冻", 388, Rule::Exact, 3, "ii", false, Form::A, 0, nullptr, nullptr),
    plain("反击", 71, Rule::Exact, 4, "ddd", false, Form::A, 0, nullptr, nullptr),
    plain("外观替换", 79, Rule::Exact, 4, "ddd", false, Form::A, 0, nullptr, nullptr),
    plain("被动复活", 118, Rule::Exact, 4, "ddd", false, Form::A, 0, nullptr, nullptr),
    plain("任务", 197, Rule::Exact, 4, "ddd", false, Form::B, 0, "任务效果", nullptr),
    plain("增加人气", 144, Rule::Exact, 4, "ddd", false, Form::B, 0, nullptr, nullptr),
    plain("同生共死", 298, Rule::Exact, 4, "ddd", false, Form::G, 3, nullptr, nullptr),
    plain("完成寻宝目标", 266, Rule::Exact, 4, "ddd", false, Form::A, 0, nullptr, nullptr),
    plain("增加任务目标进度", 347, Rule::Exact, 4, "ddd", false, Form::F, 0, nullptr, nullptr),
    plain("场景人数增加修炼", 361, Rule::Exact, 4, "ddd", false, Form::A, 0, nullptr, nullptr),
    plain("开逻辑物件增加修炼", 362, Rule::Exact, 4, "ddd", false, Form::A, 0, nullptr, nullptr),
    plain("NPC加满HPSP忠诚", 363, Rule::Exact, 4, "ddd", false, Form::A, 0, nullptr, nullptr),
    plain("药品恢复SP", 391, Rule::Exact, 4, "ddd", false, Form::A, 0, nullptr, nullptr),
    plain("体力换银两", 398, Rule::Exact, 4, "ddd", false, Form::A, 0, nullptr, nullptr),
    plain("精力换银两", 399, Rule::Exact, 4, "ddd", false, Form::A, 0, nullptr, nullptr),
    plain("压制", 328, Rule::Exact, 4, "iii", false, Form::A, 0, nullptr, nullptr),
    plain("宠物资质卡", 297, Rule::Exact, 5, "dddd", false, Form::A, 0, nullptr, nullptr),
    plain("进入副本", 339, Rule::Exact, 5, "iiii", false, Form::A, 0, "打开门派技能", nullptr),
    plain("交帮派物品", 402, Rule::Exact, 5, "iiii", false, Form::A, 0, nullptr, nullptr),
    plain("被动复活Buff", 119, Rule::Exact, 6, "ddddd", false, Form::G, 6, nullptr, nullptr),
    plain("天神斩", 304, Rule::Exact, 6, "iiiii", false, Form::C, 0, nullptr, nullptr),
    plain("根据角色数量战斗", 341, Rule::Exact, 6, "iiiii", false, Form::A, 0, "进入NPC配置战斗", nullptr),
    plain("混乱", 101, Rule::Exact, 7, "dddddd", false, Form::A, 0, nullptr, nullptr),
    plain("副本", 368, Rule::Exact, 7, "iiiiii", false, Form::X, 0, nullptr, "EffectCfgParse::parseEffectCfg 副本#mapid#x#y#dir#missionid [%s],配置错误"),
    plain("等级段战斗", 381, Rule::Exact, 7, "iiiiii", false, Form::A, 0, nullptr, nullptr),
    plain("根据血量增加伤害", 295, Rule::Exact, 9, "iiiidddd", false, Form::C, 0, nullptr, nullptr),
    plain("hp免伤", 332, Rule::Exact, 9, "iiiidddd", false, Form::C, 0, nullptr, nullptr),
    plain("获得侠义", 156, Rule::AtLeast, 2, "d", false, Form::None, 0, nullptr, nullptr),
    plain("获得Ormel币", 157, Rule::AtLeast, 2, "d", false, Form::None, 0, nullptr, nullptr),
    plain("获得金钱", 142, Rule::AtLeast, 2, "d", false, Form::None, 0, nullptr, nullptr),
    plain("获得钻石", 143, Rule::AtLeast, 2, "d", false, Form::None, 0, nullptr, nullptr),
    plain("掉落物品", 139, Rule::Any, 0, "d", true, Form::None, 0, nullptr, nullptr),
    plain("日常掉落物品", 140, Rule::Any, 0, "d", true, Form::None, 0, nullptr, nullptr),
    plain("变装", 141, Rule::Any, 0, "d", true, Form::None, 0, nullptr, nullptr),
    plain("删除指定BUFF", 65, Rule::AtLeast, 2, "d", true, Form::A, 0, nullptr, nullptr),
    plain("免疫buff类", 111, Rule::AtLeast, 2, "d", true, Form::A, 0, nullptr, nullptr),
    plain("免疫buffID", 112, Rule::AtLeast, 2, "d", true, Form::A, 0, nullptr, nullptr),
    plain("强制删除BUFF", 276, Rule::AtLeast, 2, "d", true, Form::A, 0, nullptr, nullptr),
    plain("战神", 113, Rule::AtLeast, 3, "d", true, Form::A, 0, nullptr, nullptr),
    plain("净化", 82, Rule::AtLeast, 6, "d", true, Form::A, 0, nullptr, nullptr),
    plain("多次攻击", 116, Rule::Odd, 0, "d", true, Form::A, 0, nullptr, nullptr),
    plain("人文收集宠物", 147, Rule::Odd, 0, "d", true, Form::B, 0, nullptr, nullptr),
    plain("召唤固定数量", 218, Rule::AtLeast, 2, "i", true, Form::A, 0, nullptr, nullptr),
    plain("召唤十一十二号位", 371, Rule::AtLeast, 2, "i", true, Form::A, 0, nullptr, nullptr),
    plain("兑换物品", 373, Rule::AtLeast, 3, "i", true, Form::A, 0, nullptr, nullptr),
    plain("被动技能免疫Buff", 305, Rule::AtLeast, 4, "i", true, Form::C, 0, nullptr, nullptr),
    plain("兑换珍兽", 370, Rule::AtLeast, 4, "i", true, Form::F, 0, nullptr, nullptr),
    plain("兑换物品新", 401, Rule::AtLeast, 4, "i", true, Form::A, 0, nullptr, nullptr),
    valueKind("招架值", 3, {25, 26, 27}, NoType, Other::Type0, 'd', Form::D, 0, nullptr),
    valueKind("暴击值", 3, {28, 29, 30}, NoType, Other::Type0, 'd', Form::D, 0, "暴击"),
    valueKind("闪避值", 3, {33, 34, 35}, NoType, Other::Type0, 'd', Form::D, 0, "闪避"),
    valueKind("HPMax", 3, {38, 39, 40}, NoType, Other::Unlisted, 'd', Form::C, 0, "提高HPMax"),
    valueKind("HP", 3, {44, NoType, NoType}, 45, Other::None, 'd', Form::B, 0, "直接造成HP效果"),
    valueKind("SPMax", 3, {41, 42, 43}, NoType, Other::Unlisted, 'd', Form::B, 0, "提高SPMax效果"),
    valueKind("攻击下限", 3, {3, 4, 5}, NoType, Other::Unlisted, 'd', Form::B, 0, "提高攻击下限效果"),
    valueKind("攻击上限", 3, {6, 7, 8}, NoType, Other::Unlisted, 'd', Form::A, 0, "提高攻击上限"),
    valueKind("攻击", 3, {9, 10, RefusedKind}, NoType, Other::Unlisted, 'd', Form::A, 0, "提高攻击"),
    valueKind("防御", 3, {11, 12, 13}, NoType, Other::Unlisted, 'd', Form::A, 0, "提高防御"),
    valueKind("速度", 3, {14, 15, 16}, NoType, Other::Unlisted, 'd', Form::D, 0, nullptr),
    valueKind("命中", 3, {17, 18, 19}, NoType, Other::Unlisted, 'd', Form::D, 0, nullptr),
    valueKind("闪避", 3, {33, 34, 35}, NoType, Other::Unlisted, 'd', Form::D, 0, nullptr),
    valueKind("招架", 3, {25, 26, 27}, NoType, Other::Unlisted, 'd', Form::D, 0, nullptr),
    valueKind("暴击", 3, {28, 29, 30}, NoType, Other::Unlisted, 'd', Form::D, 0, nullptr),
    valueKind("破防攻击", 3, {22, 23, 24}, NoType, Other::Unlisted, 'd', Form::D, 0, nullptr),
    valueKind("治疗量", 3, {36, NoType, NoType}, 37, Other::None, 'd', Form::D, 0, nullptr),
    valueKind("伤害", 3, {20, NoType, NoType}, 21, Other::None, 'd', Form::D, 0, nullptr),
    valueKind("被伤害", 3, {46, NoType, NoType}, 47, Other::None, 'd', Form::D, 0, nullptr),
    valueKind("被破防攻击", 3, {48, NoType, NoType}, 49, Other::None, 'd', Form::D, 0, nullptr),
    valueKind("被命中", 3, {50, NoType, NoType}, 51, Other::None, 'd', Form::D, 0, "被命中几率"),
    valueKind("被暴击", 3, {52, NoType, NoType}, 53, Other::None, 'd', Form::D, 0, nullptr),
    valueKind("上限攻击几率", 3, {31, NoType, NoType}, 32, Other::None, 'd', Form::D, 0, nullptr),
    valueKind("被上限攻击几率", 3, {54, NoType, NoType}, 55, Other::None, 'd', Form::D, 0, nullptr),
    valueKind("被治疗量", 3, {56, NoType, NoType}, 57, Other::None, 'd', Form::D, 0, nullptr),
    valueKind("嗜血", 4, {63, NoType, NoType}, 64, Other::None, 'd', Form::E, 0, nullptr),
    valueKind("定时炸弹", 5, {73, NoType, NoType}, 74, Other::None, 'd', Form::A, 0, nullptr),
    valueKind("回蓝", 3, {85, NoType, NoType}, 86, Other::None, 'd', Form::A, 0, nullptr),
    valueKind("吸血", 3, {88, NoType, NoType}, 89, Other::None, 'd', Form::A, 0, nullptr),
    valueKind("光环吸收", 5, {92, NoType, NoType}, 93, Other::None, 'd', Form::H, 4, nullptr),
    valueKind("镜面反弹", 5, {94, NoType, NoType}, 95, Other::None, 'd', Form::H, 4, nullptr),
    valueKind("攻击反制", 5, {96, NoType, NoType}, 97, Other::None, 'd', Form::H, 4, nullptr),
    valueKind("恢复当前HP", 3, {120, NoType, NoType}, 121, Other::None, 'd', Form::A, 0, nullptr),
    valueKind("恢复当前SP", 3, {122, NoType, NoType}, 123, Other::None, 'd', Form::A, 0, nullptr),
    valueKind("偷钱", 4, {201, NoType, NoType}, 202, Other::None, 'd', Form::B, 0, nullptr),
    valueKind("自爆", 3, {227, NoType, NoType}, 226, Other::None, 'd', Form::A, 0, nullptr),
    valueKind("SP伤害", 3, {125, NoType, NoType}, 126, Other::None, 'd', Form::A, 0, nullptr),
    valueKind("剧毒", 3, {247, NoType, NoType}, 248, Other::None, 'd', Form::A, 0, nullptr),
    valueKind("自身混乱抗性", 3, {253, 254, NoType}, NoType, Other::Unlisted, 'd', Form::A, 0, nullptr),
    valueKind("自身缴械抗性", 3, {255, 256, NoType}, NoType, Other::Unlisted, 'd', Form::A, 0, nullptr),
    valueKind("自身控制抗性", 3, {257, 258, NoType}, NoType, Other::Unlisted, 'd', Form::A, 0, nullptr),
    valueKind("自身昏迷抗性", 3, {259, 260, NoType}, NoType, Other::Unlisted, 'd', Form::A, 0, nullptr),
    valueKind("最低血量", 3, {NoType, 272, NoType}, NoType, Other::RefuseUnlisted, 'd', Form::B, 0, "最低血量效果"),
    valueKind("定时自爆", 4, {275, 274, NoType}, NoType, Other::Unlisted, 'd', Form::A, 0, nullptr),
    valueKind("远程防御", 3, {309, 310, 311}, NoType, Other::Type0, 'd', Form::A, 0, nullptr),
    valueKind("被远程伤害提高", 3, {325, 326, NoType}, NoType, Other::RefuseRow, 'i', Form::A, 0, nullptr),
        own("战斗结束传送", 165, placement, Rule::Exact, 5, 0, "dddr", Form::A),
        own("回门派传送", 164, placement, Rule::Exact, 5, 0, "dddr", Form::A, "传送个人"),
        own("传送个人", 163, teleport, Rule::Range, 6, 7, "ddddr", Form::A),
        own("传送队伍", 162, teleport, Rule::Range, 6, 7, "ddddr", Form::A),
        own("传送队伍至", 195, placement, Rule::Exact, 4, 0, "ddr", Form::A),
        own("传送个人至", 196, placement, Rule::Exact, 4, 0, "ddr", Form::A),
        own("等级段传送", 382, placement, Rule::Exact, 7, 0, "iiiiir", Form::A),
        own("从错误层返回", 198, returnFromWrongLayer, Rule::Mod4, 2, 0, "", Form::B),
        own("家族传送", 224, familyTeleport, Rule::Exact, 4, 0, "", Form::B, "进入家族场景"),
        own("婚姻特效", 229, marriage, Rule::Exact, 2, 0, "", Form::X, nullptr,
            "EffectCfgParse::parseEffectCfg 婚姻特效 进入结婚场景 效果[%s],配置错误", 1),
        own("燃放烟花", 229, marriage, Rule::Exact, 3, 0, "dd", Form::A),
        own("撒红包", 229, marriage, Rule::Exact, 3, 0, "dd", Form::A),
        own("上菜", 229, marriage, Rule::Exact, 3, 0, "dd", Form::A),
        own("打开界面", 166, openWindow, Rule::Exact, 2, 0, "", Form::A),
        own("多属性效果", 117, multiProperty, Rule::AtLeast, 2, 0, "", Form::A),
        own("禁止指令", 59, forbidCommand, Rule::Range, 1, 2, "", Form::E),
        own("开启小游戏", 153, miniGame, Rule::Any, 0, 0, "", Form::None),
        own("打开拓印界面", 161, rubbingWindow, Rule::Exact, 2, 0, "", Form::B),
        own("打开生活技能界面", 286, lifeSkillWindow, Rule::Exact, 2, 0, "", Form::B),
        own("添加物品", 180, addItem, Rule::Any, 0, 0, "", Form::None),
        own("召唤固定位置", 219, summonPairs, Rule::AtLeast, 2, 0, "", Form::A),
        own("召唤补充数量", 220, summonPairs, Rule::AtLeast, 2, 0, "", Form::A),
        own("改变模型", 106, changeModel, Rule::Exact, 3, 0, "", Form::A),
        own("精力制造", 355, manufacture, Rule::AtLeast, 3, 0, "", Form::C, nullptr, nullptr, 4),
        own("体力制造", 393, manufacture, Rule::AtLeast, 3, 0, "", Form::C, nullptr, nullptr, 1),
    };
    static const char* const weddings[10] = {"结婚登记", "离婚申请", "强制离婚", "离开婚礼殿堂", "赠送礼金",
                                             "查看礼金", "获得礼服", "领取变身物品", "捧花", "婚姻技能学习"};
    for (const char* name : weddings)
        table.push_back(own(name, 229, marriage, Rule::Any, 0, 0, "", Form::None));
    static const char* const spending[8] = {"家族研究", "家族大厅消费", "家族学院消费", "家族药房消费",
                                            "家族时装消费", "家族骑乘消费", "家族技能优惠", "家族修炼优惠"};
    for (int s = 0; s < 8; ++s)
        table.push_back(own(spending[s], 217, familySpending, Rule::Exact, 1, 0, "", Form::B,
                            s == 4 ? "家族药房消费" : nullptr, nullptr, s + 1));
    return table;
}

// The ASCII-case-folded name; the second byte of a double-byte character stays as it is.
std::string fold(const char* text)
{
    std::string out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
    {
        if (*p >= 0x81 && p[1])
        {
            out += static_cast<char>(*p++);
            out += static_cast<char>(*p);
        }
        else
            out += static_cast<char>(*p >= 'A' && *p <= 'Z' ? *p + ('a' - 'A') : *p);
    }
    return out;
}

const std::unordered_map<std::string, const Row*>& index()
{
    static const std::unordered_map<std::string, const Row*> byName = [] {
        std::unordered_map<std::string, const Row*> map;
        for (const Row& row : rows())
            map.emplace(fold(row.name), &row);
        return map;
    }();
    return byName;
}
} // namespace

const std::vector<Row>& rows()
{
    static const std::vector<Row> table = buildRows();
    return table;
}

const Row* find(const Tessel::String& name)
{
    const auto& byName = index();
    auto it = byName.find(fold(name.c_str()));
    return it == byName.end() ? nullptr : it->second;
}

bool countFits(const Row& row, std::size_t count)
{
    switch (row.rule)
    {
    case Rule::Exact:
        return count == row.n;
    case Rule::AtLeast:
        return count >= row.n;
    case Rule::Range:
        return count >= row.n && count <= row.n2;
    case Rule::Odd:
        return count % 2 == 1;
    case Rule::Mod4:
        return count % 4 == 2;
    case Rule::Any:
        return true;
    }
    return false;
}

std::string reportFormat(const Row& row)
{
    const std::string head = "EffectCfgParse::parseEffectCfg ";
    const std::string label = row.label ? row.label : row.name;
    const std::string count = std::to_string(row.formCount);
    switch (row.form)
    {
    case Form::A:
        return head + label + " 效果[%s],配置错误";
    case Form::B:
        return head + label + "[%s],配置错误";
    case Form::C:
        return head + label + " Effect[%s],配置错误";
    case Form::D:
        return head + "提高 " + label + " 效果[%s],配置错误";
    case Form::E:
        return head + " " + label + " 效果[%s],配置错误";
    case Form::F:
        return head + label + " [%s],配置错误";
    case Form::G:
        return head + label + " 效果[%s],配置错误，需要" + count + "个参数";
    case Form::H:
        return head + label + " 效果[%s],配置错误,需要" + count + "个参数";
    case Form::X:
        return row.ownText;
    case Form::None:
        break;
    }
    return UnlistedFormat;
}

std::vector<int> typesOf(const Row& row)
{
    std::vector<int> types;
    if (row.kind == Kind::ValueKind)
    {
        for (std::int16_t type : row.kindTypes)
            if (type > 0)
                types.push_back(type);
        if (row.anyOther > 0)
            types.push_back(row.anyOther);
    }
    else if (row.own == nullptr || row.type != 286)
        types.push_back(row.type);
    else
        types = {286, 287, 288, 289};
    return types;
}
} // namespace EffectCfgTable
