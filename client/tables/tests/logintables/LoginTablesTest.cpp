// The reader conventions and the login-road tables on small files of their own.
#include "../../../../tessel/tests/support/TableTestSupport.h"
#include "client/tables/ActorProNameValue.h"
#include "client/tables/CameraPosInfoCfg.h"
#include "client/tables/CareerInfoWhenCreateCfg.h"
#include "client/tables/CreateeActorMovementCfg.h"
#include "client/tables/DifferentWeaponCfg.h"
#include "client/tables/EntityPropertyCfg.h"
#include "client/tables/LineDataCfg.h"
#include "client/tables/LoadingCfg.h"
#include "client/tables/RaceCfg.h"
#include "client/tables/TableReader.h"
#include "client/tables/UIEffectCfg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

namespace
{
class LoginTables : public ::testing::Test
{
protected:
    std::string file(const char* name, const std::string& text) { return writeFile(dir.path / name, text); }

    TempDir dir;
    LogCapture log;
};

bool same(const TableVector3& v, float x, float y, float z)
{
    return v.x == x && v.y == y && v.z == z;
}
} // namespace

TEST_F(LoginTables, ReaderCellsAndHeaderNames)
{
    // Ints read with the automatic base; "08" is a bad octal cell.
    std::string path = file("t.csv", "id,种族ID,癆\n"
                                     "int,int,int\n"
                                     "08,7,1\n");
    TableReader t;
    ASSERT_TRUE(t.open(path.c_str()));
    EXPECT_EQ(-5, t.getInt(0, 0, -5));
    EXPECT_EQ(1, log.count("getInt:row[0]col[0]"));

    struct Case
    {
        const char* known;
        int column; // the column its name finds, or -1
    } cases[] = {
        {"ID", 0}, {"种族id", 1}, {"癮", -1}, {"癆", 2}, {"种族", -1},
    };
    for (const Case& c : cases)
    {
        const char* names[] = {c.known};
        std::vector<int> fields = t.matchColumns(names);
        int found = -1;
        for (int col = 0; col < static_cast<int>(fields.size()); ++col)
            if (fields[col] == 0)
                found = col;
        EXPECT_EQ(c.column, found) << c.known;
    }
    EXPECT_FALSE(t.open(nullptr));
}

TEST_F(LoginTables, RaceLookupFallsBackToTheFirstRecord)
{
    RaceCfg races;
    EXPECT_EQ(nullptr, races.findRace(1)) << "empty table";
    EXPECT_FALSE(races.create(nullptr));
    EXPECT_EQ(1, log.count("RaceCfg::create fileName NULL"));
    std::string path = file("Race.csv", "id,head,group,create,a,b,c,pic,prop\n"
                                        "int,string,int,string,string,string,string,string,string\n"
                                        "3,h3,1,c3,,,,p3,q3\n"
                                        "5,h5,0,c5\n"
                                        "5,again,0\n");
    ASSERT_TRUE(races.create(path.c_str()));
    ASSERT_EQ(3u, races.getAllRaces().size());
    EXPECT_STREQ("h5", races.findRace(5)->headImage.c_str()) << "the first of a repeated race";
    EXPECT_EQ(3, races.findRace(99)->raceId);
    EXPECT_STREQ("q3", races.findRace(3)->propertyHeadFile.c_str());
    EXPECT_STREQ("", races.findRace(5)->propertyHeadFile.c_str()) << "short row";
}

TEST_F(LoginTables, CareerTableByHeaderNameKeepsTheFirstRow)
{
    std::string path = file("Career.csv", "展示武器2,其他,职业,武器介绍\n"
                                          "int,int,int,string\n"
                                          "12,9,4,axe\n"
                                          "13,9,4,second\n"
                                          "14,9,1,sword\n");
    CareerInfoWhenCreateCfg careers;
    ASSERT_TRUE(careers.loadFrom(path.c_str()));
    ASSERT_NE(nullptr, careers.findCareer(4));
    EXPECT_STREQ("axe", careers.findCareer(4)->weaponIntro.c_str());
    EXPECT_EQ(12, careers.findCareer(4)->showWeapon2);
    EXPECT_EQ(0, careers.findCareer(4)->showWeapon1) << "absent column";
    EXPECT_EQ(nullptr, careers.findCareer(5));

    EXPECT_FALSE(careers.loadFrom((dir.path / "none.csv").c_str()));
    EXPECT_EQ(1, log.count("OnlineAwardCfg::init " + (dir.path / "none.csv").string() + " open failed"));
    EXPECT_NE(nullptr, careers.findCareer(1)) << "a failed load keeps the table";
}

TEST_F(LoginTables, WeaponColumnsByCareerAndIndex)
{
    std::string path = file("Weapon.csv", "种族id,斗士攻击动作#1#2,斗士攻击动作#ab,剑士武器#2,剑士武器#2,勇士武器#1,"
                                          "精神站立#3,射手站立#1,休闲动作\n"
                                          "int,string,string,string,string,string,string,string,string\n"
                                          "7,x,atk,w1,w2,other,a#b,,idle\n");
    DifferentWeaponCfg weapons;
    ASSERT_TRUE(weapons.loadFrom(path.c_str()));
    const RaceWeaponRecord* r = weapons.findRace(7);
    ASSERT_NE(nullptr, r);
    ASSERT_EQ(1u, r->attackActions.size()) << "three pieces ignored";
    EXPECT_STREQ("atk", r->attackActions.at(4).at(0).c_str()) << "letters read as index 0";
    EXPECT_STREQ("w1", r->weapons.at(1).at(2).c_str()) << "a repeated index keeps the first";
    EXPECT_EQ(1u, r->weapons.size()) << "an unknown career name is ignored";
    EXPECT_EQ((std::vector<Tessel::String>{"a", "b"}), r->standActions.at(8).at(3));
    EXPECT_TRUE(r->standActions.at(5).at(1).empty());
    EXPECT_STREQ("idle", r->idleAction.c_str());
    EXPECT_EQ(nullptr, weapons.findRace(1));
}

TEST_F(LoginTables, CameraVectorsAndPlaces)
{
    std::string path = file("Camera.csv", "id,角色创建相机位置,角色创建视锥,2角色选择时玩家方向,角色选择时相机位置,角色选择时相机方向\n"
                                          "int,string,float,string,string,string\n"
                                          "0,1#2#3#,0.5,4#5#6,1#2,1#2#3#4\n"
                                          "0,9#9#9\n"
                                          "1,#,1.5\n");
    CameraPosInfoCfg cameras;
    ASSERT_TRUE(cameras.loadFrom(path.c_str()));
    const LandCameraRecord* c = cameras.findScheme(0);
    ASSERT_NE(nullptr, c);
    EXPECT_TRUE(same(c->createCameraPosition, 1, 2, 3)) << "first row of a repeated id; empty last piece dropped";
    EXPECT_EQ(0.5f, c->createFieldOfView);
    EXPECT_TRUE(same(c->selectPlaces[1].direction, 4, 5, 6));
    EXPECT_TRUE(same(c->selectCameraPosition, 0, 0, 0)) << "two pieces";
    EXPECT_TRUE(same(c->selectCameraDirection, 0, 0, 0)) << "four pieces";
    EXPECT_EQ(1.5f, cameras.findScheme(1)->createFieldOfView);
    EXPECT_EQ(nullptr, cameras.findScheme(2));
}

TEST_F(LoginTables, MovementKeyFramesAndOperations)
{
    std::string path = file("Move.csv", "顺序ID,激活需要的操作,激活操作的参数,关键帧1,关键帧2,关键帧3,移动UI名称\n"
                                        "int,string,string,string,string,string,string\n"
                                        "2,左键点击#ComBox选中#全局事件#左键点击,a#b,100;1.5#2;3.5#4;5,1;2;3,7;1;2#3;4,Win\n");
    CreateeActorMovementCfg moves;
    ASSERT_TRUE(moves.loadFrom(path.c_str()));
    ASSERT_EQ(1u, moves.getAllMovements().size());
    const ActorMovementRecord& m = moves.getAllMovements()[0];
    EXPECT_EQ((std::vector<std::int32_t>{1, 3, 1}), m.activateOps) << "no combo box code in the movement table";
    EXPECT_STREQ("a#b", m.activateParam.c_str());
    EXPECT_EQ(2u, m.activateParamPieces.size());
    ASSERT_EQ(1u, m.keyFrames.size());
    const MovementKeyFrame& k = m.keyFrames[0];
    EXPECT_EQ(100, k.keyTime);
    EXPECT_EQ(1.5f, k.channel1);
    EXPECT_EQ(2, k.channel2);
    EXPECT_EQ(3.5f, k.channel3);
    EXPECT_EQ(4, k.channel4);
    EXPECT_EQ(5.0f, k.channel5);
    EXPECT_STREQ("Win", m.moveWindow.c_str());
    EXPECT_EQ(1, log.count("CreateeActorMovementCfg::LoadCfg 【1;2;3】"));
    EXPECT_EQ(1, log.count("CreateeActorMovementCfg::LoadCfg 【7;1;2#3;4】"));
    int level = -1;
    for (const auto& l : log.logger.lines)
        if (l.second.find("CreateeActorMovementCfg::LoadCfg 【1;2;3】") != std::string::npos)
            level = l.first;
    EXPECT_EQ(1, level);
}

TEST_F(LoginTables, EffectTableKnowsTheComboBox)
{
    std::string path = file("Effect.csv", "顺序ID,激活需要的操作,隐藏需要的操作,挂载特效名称\n"
                                          "int,string,string,string\n"
                                          "3,ComBox选中,combox选中#x,fx\n"
                                          "3,左键点击,,other\n");
    UIEffectCfg effects;
    ASSERT_TRUE(effects.loadFrom(path.c_str()));
    ASSERT_EQ(1u, effects.getAllEffects().size());
    EXPECT_EQ((std::vector<std::int32_t>{2}), effects.findEffect(3)->activateOps);
    EXPECT_EQ((std::vector<std::int32_t>{2}), effects.findEffect(3)->hideOps) << "letter case folded";
    EXPECT_STREQ("fx", effects.findEffect(3)->effectName.c_str());
}

TEST_F(LoginTables, PropertyNamesAndEditableKeys)
{
    EXPECT_FALSE(EntityPropertyCfg().create((dir.path / "none.csv").c_str()));
    EXPECT_EQ(1, log.count("EntityPropertyCfg::create [" + (dir.path / "none.csv").string() + "]文件打开失败"));

    std::string path = file("Property.csv", "name,text\n"
                                            "string,string\n"
                                            "HP,生命\n"
                                            "hp,small\n"
                                            "职业,职业一\n"
                                            "职业,职业二\n");
    EntityPropertyCfg props;
    ASSERT_TRUE(props.create(path.c_str()));
    EXPECT_EQ(202u, ActorProNameValue::instance().size());
    EXPECT_EQ(11, props.getKeyByName("HP"));
    EXPECT_EQ(-1, props.getKeyByName("hp"));
    EXPECT_EQ(1, log.count("can not find indexString[hp]"));
    EXPECT_EQ(-1, props.getKeyByName("HPMAX")) << "known name, not in the file";
    EXPECT_STREQ("", props.getPropertyText(10).c_str());
    EXPECT_STREQ("职业二", props.getPropertyText(168).c_str()) << "a later row replaces the text";
    EXPECT_EQ(2u, props.getAllPropertyTexts().size());

    struct Case
    {
        std::int32_t key;
        int editable;
    } cases[] = {{0, 0}, {12, 0}, {236, 0}, {350, 0}, {-1, 0}, {10, 1}, {120, 1}, {349, 1}, {231, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.editable, props.isEditable(c.key)) << c.key;

    // A second load registers the names again: every one is reported once more.
    ASSERT_TRUE(props.create(path.c_str()));
    EXPECT_EQ(202, log.count("nValue exist"));
}

TEST_F(LoginTables, LineLevelsRatiosAndFreshRows)
{
    std::string path = file("Line.csv", "分线,PK环境,等级,经验奖惩比例（万分比）,描述\n"
                                        "int,int,string,int,string\n"
                                        "1,1,30#59,500,a\n"
                                        "2,7,#59,-2000,b\n"
                                        "3,0,30#,0,c\n"
                                        "4,1,1#2#3,0\n"
                                        "3,1,5#6,0,later\n");
    LineDataCfg lines;
    ASSERT_TRUE(lines.createFrom(path.c_str(), nullptr));
    const LineRecord* l1 = lines.findLine(1);
    ASSERT_NE(nullptr, l1);
    EXPECT_EQ(1, l1->pkEnvironment) << "header letter case folded";
    EXPECT_EQ(30, l1->minLevel);
    EXPECT_EQ(59, l1->maxLevel);
    EXPECT_FLOAT_EQ(0.05f, l1->expFactor);
    const LineRecord* l2 = lines.findLine(2);
    EXPECT_EQ(0, l2->pkEnvironment) << "outside 0/1: the default, not the row before";
    EXPECT_EQ(0, l2->minLevel);
    EXPECT_EQ(59, l2->maxLevel);
    EXPECT_FLOAT_EQ(-0.2f, l2->expFactor);
    EXPECT_EQ(1, log.count("30# 配置错误"));
    EXPECT_EQ(1, log.count("1#2#3 配置错误"));
    const LineRecord* l4 = lines.findLine(4);
    EXPECT_EQ(0, l4->minLevel) << "a bad level cell leaves the defaults";
    EXPECT_EQ(0, l4->maxLevel);
    EXPECT_STREQ("later", lines.findLine(3)->description.c_str());
    EXPECT_EQ(5, lines.findLine(3)->minLevel);
    EXPECT_EQ(nullptr, lines.findLine(9));
    EXPECT_EQ(4u, lines.getLineMap()->size());

    const std::string missing = (dir.path / "none.csv").string();
    const std::string reportPath = (dir.path / "report.txt").string();
    std::FILE* report = std::fopen(reportPath.c_str(), "w");
    ASSERT_NE(nullptr, report);
    EXPECT_FALSE(lines.createFrom(missing.c_str(), report));
    EXPECT_EQ("error:[" + missing + "]打开失败!\n", readAll(reportPath)) << "flushed at once";
    std::fclose(report);
    EXPECT_EQ(1, log.count(missing + " 打开失败!"));
    EXPECT_EQ(4u, lines.getLineMap()->size());
}

TEST_F(LoginTables, LoadingEntriesByLevel)
{
    std::string path = file("Loading.csv", "图片名称,小提示,等级\n"
                                           "string,string,int\n"
                                           "a,t1#t2#t3,10\n"
                                           "b,t4#,10\n"
                                           "c,,10\n"
                                           "d,x,20\n"
                                           "e,y\n");
    LoadingCfg loading;
    ASSERT_TRUE(loading.createFrom(path.c_str()));
    EXPECT_EQ(nullptr, loading.pickEntry(15));
    ASSERT_NE(nullptr, loading.entriesOf(10));
    const auto& ten = *loading.entriesOf(10);
    ASSERT_EQ(3u, ten.size());
    EXPECT_EQ(3u, ten[0].tips.size());
    EXPECT_EQ(1u, ten[1].tips.size());
    EXPECT_TRUE(ten[2].tips.empty());
    EXPECT_STREQ("e", loading.pickEntry(0)->pictureName.c_str()) << "a row without a level is level 0";
    EXPECT_EQ(1u, loading.entriesOf(20)->size());

    std::set<std::string> seen;
    std::srand(7);
    for (int i = 0; i < 200; ++i)
        seen.insert(loading.pickEntry(10)->pictureName.str());
    EXPECT_EQ((std::set<std::string>{"a", "b", "c"}), seen);

    EXPECT_FALSE(loading.createFrom((dir.path / "none.csv").c_str()));
    EXPECT_EQ(1, log.count("LoadingCfgUnit::Init [" + (dir.path / "none.csv").string() + "]文件打开失败"));
}
