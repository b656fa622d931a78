// The logic-object table and the handles of logic objects on the map.
#include "CreatureFolder.h"
#include "client/tables/LogicObjCfg.h"
#include "client/tables/LogicObjCfgManager.h"

namespace
{
class LogicObjTable : public CreatureFolder
{
protected:
    LogicObjTable() { table.setEntityPropertyCfg(&properties); }
    void load(const std::string& header, const std::string& types, const std::string& rows)
    {
        ASSERT_TRUE(table.loadLogicObjCfg(file("LogicObj.csv", header + "\n" + types + "\n" + rows).c_str()));
    }
    LogicObjCfg table;
    FakeProperties properties;
};
} // namespace

TEST_F(LogicObjTable, FlagsReadTrueForZero)
{
    load("id,可否操作,是否在寻路中判断,是否显示阴影", "int,int,int,int",
         "1,0,0,1\n"
         "2,,1,0\n"
         "3,abc,0,0\n"
         "4,1,0,0\n"
         "5,2,0,0\n");
    const std::pair<int, bool> operable[] = {{1, true}, {2, true}, {3, true}, {4, false}, {5, false}};
    for (const auto& c : operable)
        EXPECT_EQ(c.second, table.getLogicObj(c.first)->operable) << c.first;
    EXPECT_FALSE(table.getLogicObj(1)->showShadow);
    EXPECT_TRUE(table.getLogicObj(1)->blocksPathFinding) << "each flag its own column";
    EXPECT_FALSE(table.getLogicObj(1)->showInfo) << "no column: false";
    EXPECT_EQ(1, log.count("getInt")) << "the text cell is logged by the reader";

    LogicObjCfg noColumn;
    ASSERT_TRUE(noColumn.loadLogicObjCfg(file("NoOperable.csv", "ID\nint\n9\n").c_str()));
    EXPECT_FALSE(noColumn.getLogicObj(9)->operable);
}

TEST_F(LogicObjTable, CompositeCells)
{
    load("ID,阻挡范围,属性限制,任务ID及任务状态限制,传送角色模型,播放指定音效,技能ID限制,BUFF状态下限制",
         "int,string,string,string,string,string,string,string",
         "1,1#2#3#4,等级#整数#1#2;等级#百分比#1#2,7#1#7;8#2#3,1#2#3#右上,open#5,1#2;3,4;5\n"
         "2,1#2#3,等级#整数#1,,1#2#3#北,open,,\n"
         "3,,无名#万分比#5#6,,,,,\n");
    const LogicObjRecord* a = table.getLogicObj(1);
    EXPECT_EQ(1, a->blockXMinus);
    EXPECT_EQ(2, a->blockXPlus);
    EXPECT_EQ(3, a->blockYPlus);
    EXPECT_EQ(4, a->blockYMinus);
    ASSERT_EQ(1u, a->propertyConditions.size()) << "an unknown value kind is dropped without a message";
    EXPECT_EQ(18, a->propertyConditions[0].propertyKey);
    ASSERT_EQ(2u, a->missionConditions.size());
    EXPECT_EQ(0, a->missionConditions[0].state) << "a state outside 0 to 3";
    EXPECT_EQ(3, a->missionConditions[1].state);
    EXPECT_EQ(5, a->teleportDirection);
    EXPECT_EQ(3, a->teleportValues[2]);
    EXPECT_STREQ("open", a->soundName.c_str());
    EXPECT_EQ(5, a->soundValue);
    EXPECT_EQ(1u, a->skillConditions.size());
    EXPECT_EQ((std::vector<std::int32_t>{4, 5}), a->requiredBuffs);
    EXPECT_TRUE(a->hasCondition);

    const LogicObjRecord* b = table.getLogicObj(2);
    EXPECT_EQ(0, b->blockXMinus + b->blockXPlus + b->blockYPlus + b->blockYMinus);
    EXPECT_TRUE(b->propertyConditions.empty());
    EXPECT_EQ(0, b->teleportDirection) << "an unknown direction";
    EXPECT_EQ(2, b->teleportValues[1]);
    EXPECT_TRUE(b->soundName.empty());
    EXPECT_EQ(1, log.count("LogicObjCfg::loadLogicObjCfg 1行:1列|逻辑物件阻挡范围【1#2#3】配置错误，格式应该为x#x#x#x"));
    EXPECT_EQ(1, log.count("0行:6列|技能ID限制【1#2;3】配置错误"));
    EXPECT_EQ(1, log.count("1行:2列|属性限制【等级#整数#1】配置错误"));
    EXPECT_EQ(1, log.count("1行:5列|播放指定音效【open】配置错误"));
    EXPECT_EQ(-1, table.getLogicObj(3)->propertyConditions[0].propertyKey);
    EXPECT_EQ(1, table.getLogicObj(3)->propertyConditions[0].valueKind);
}

TEST_F(LogicObjTable, LongCellsAreLoggedWhole)
{
    const std::string cell = std::string(300, '7') + "#1#2";
    load("ID,删除物品", "int,string", "1," + cell + "\n");
    EXPECT_EQ(1, log.count(cell + "】配置错误，格式应该为x#x;x#x")) << "no 256-byte cut";
    EXPECT_TRUE(table.getLogicObj(1)->deleteItems.empty());
}

TEST_F(LogicObjTable, ConditionsIdsAndMissingRows)
{
    load("Id,性别限制,职业限制,角色生存状态限制,冷却时间,操作方式,删除方式", "int,int,int,int,int,int,int",
         "1,0,0,0,0,1,2\n"
         "2,3,5,0,0,2,3\n"
         "3,1,2,0,0,0,0\n"
         "4,0,0,1,0,0,0\n"
         "5,0,0,0,3,0,0\n"
         "1,2,0,0,0,0,0\n");
    struct Case
    {
        int id, sex, career, life;
        bool condition;
    };
    const Case cases[] = {{1, 1, 0, 2, true}, {2, 2, 0, 2, false}, {3, 0, 1, 2, true}, {4, 2, 0, 0, true},
                          {5, 2, 0, 2, true}};
    for (const Case& c : cases)
    {
        const LogicObjRecord* r = table.getLogicObj(c.id);
        ASSERT_NE(nullptr, r) << "a lower-case header matches ID";
        EXPECT_EQ(c.sex, r->sexLimit) << c.id;
        EXPECT_EQ(c.career, r->careerLimit) << c.id;
        EXPECT_EQ(c.life, r->lifeStateLimit) << c.id;
        EXPECT_EQ(c.condition, r->hasCondition) << c.id;
    }
    EXPECT_EQ(0, table.getLogicObj(1)->operationMode) << "the later row of an id";
    EXPECT_EQ(0, table.getLogicObj(2)->operationMode) << "2 is no mode";
    EXPECT_EQ(0, table.getLogicObj(2)->deletionMode);
    EXPECT_EQ(nullptr, table.getLogicObj(6));
    EXPECT_EQ(1, log.count("LogicObjCfg::getLogicObj: No such logicobj[id=6]"));
    EXPECT_EQ(nullptr, table.findRange(0));
    EXPECT_EQ(nullptr, table.findExtra4(1));
    EXPECT_TRUE(table.getExtraList1().empty());
}

TEST_F(LogicObjTable, AMissingFileLeavesTheTableEmpty)
{
    EXPECT_FALSE(table.loadLogicObjCfg(missing().c_str()));
    EXPECT_EQ(1, log.count("LogicObjCfg::loadLogicObjCfg " + missing() + "打开失败"));
    EXPECT_EQ(0u, table.size());
}

TEST_F(LogicObjTable, TheManagerKeepsHandlesOfKnownKinds)
{
    load("ID,名称", "int,string", "7,宝箱\n");
    LogicObjCfgManager objects(&table);
    EXPECT_TRUE(objects.addLogicObjByEntityID(100, 7));
    EXPECT_FALSE(objects.addLogicObjByEntityID(101, 8));
    EXPECT_STREQ("宝箱", objects.getLogicObjByEntityID(100)->name.c_str());
    EXPECT_EQ(nullptr, objects.getLogicObjByEntityID(101));
    objects.removeLogicObjByEntityID(100);
    EXPECT_EQ(nullptr, objects.getLogicObjByEntityID(100));
    EXPECT_FALSE(LogicObjCfgManager(nullptr).addLogicObjByEntityID(1, 7));
}
