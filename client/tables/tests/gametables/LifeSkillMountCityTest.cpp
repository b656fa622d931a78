#include "TableFixture.h"
#include "client/tables/FormulaCfg.h"
#include "client/tables/LifeSkillCfg.h"
#include "client/tables/LifeSkillExpCfg.h"
#include "client/tables/MountCfg.h"
#include "client/tables/ReturnToCityCfg.h"
#include "client/tables/UnionSkillLearnCfg.h"
#include "client/tables/WorldMapCfg.h"
#include "client/tables/XiuLianCfg.h"

using GroupTwo = TableFixture;

TEST_F(GroupTwo, LifeSkillsAndTheirExperience)
{
    LifeSkillCfg skills;
    ASSERT_TRUE(skills.create(file("Life.csv", "id,n,t,cost,skill\nint,string,string,int,int\n"
                                               "2,first,,100,2003\n2,later,,200,2004\n")
                                  .c_str()));
    EXPECT_STREQ("later", skills.findLifeSkill(2)->name.c_str());
    EXPECT_EQ(2004, skills.findLifeSkill(2)->skillId);
    EXPECT_EQ(nullptr, skills.findLifeSkill(3));
    EXPECT_FALSE(skills.create(nullptr));
    EXPECT_EQ(1, log.count("LifeSkillCfg::create fileName NULL"));

    LifeSkillExpCfg exp;
    ASSERT_TRUE(exp.create(file("Exp.csv", "l,a,b,c,d\nint,int,int,int,int\n10,100,200,300,400\n").c_str()));
    EXPECT_EQ(300, exp.findExp(10)->exp[2]);
    EXPECT_EQ(nullptr, exp.findExp(11));
    EXPECT_FALSE(exp.create(missing().c_str()));
    EXPECT_EQ(1, log.count("LifeSkillExpCfg::create [" + missing() + "]文件打开失败"));
}

TEST_F(GroupTwo, FormulasItemsAndOrder)
{
    std::string header = "id,n,skill,lv,p4,p5,list,d,p8,p9,silver,p11,p12,c13,c14,items\n"
                         "int,string,int,int,int,int,string,string,int,int,int,int,int,string,string,string\n";
    FormulaCfg formulas;
    ASSERT_TRUE(formulas.create(file("Formula.csv", header + "7,a,0,1,0,0,5##7,,0,0,0,0,0,,,1#1001#5;2#1002\n"
                                                             "8,b,1,1,0,0,5#,,0,0,0,0,0,,,1#1001#5;\n"
                                                             "7,c,0,1,0,0,,,0,0,0,0,0\n")
                                    .c_str()));
    const FormulaRecord* seven = formulas.findFormula(7);
    ASSERT_NE(nullptr, seven);
    EXPECT_STREQ("c", seven->name.c_str());
    std::vector<FormulaRecord> ofZero = formulas.getFormulasOfSkill(0);
    ASSERT_EQ(2u, ofZero.size());
    EXPECT_STREQ("a", ofZero[0].name.c_str());
    EXPECT_EQ((std::vector<std::int32_t>{5, 0, 7}), ofZero[0].paramList);
    ASSERT_EQ(1u, ofZero[0].items.size());
    EXPECT_EQ(1001, ofZero[0].items[0].cellPart2);
    EXPECT_EQ(5, ofZero[0].items[0].cellPart3);
    EXPECT_EQ(1, ofZero[0].items[0].cellPart1);
    const FormulaRecord* eight = formulas.findFormula(8);
    EXPECT_EQ((std::vector<std::int32_t>{5}), eight->paramList);
    EXPECT_EQ(1u, eight->items.size());
    EXPECT_TRUE(formulas.getFormulasOfSkill(3).empty());

    struct Case
    {
        const char* text;
        bool ok;
        std::int32_t a, b, c;
    } cases[] = {{"3#4", true, 3, 4, 9}, {"3", false, 9, 9, 9}, {"", true, 0, 0, 0},
                 {"1#2#3", true, 1, 2, 3}, {"1#2#3#4", false, 9, 9, 9}, {nullptr, false, 0, 0, 0}};
    for (const Case& c : cases)
    {
        std::int32_t a = 9, b = 9, cc = 9;
        EXPECT_EQ(c.ok, FormulaCfg::paraseIntValue(c.text, a, b, cc)) << (c.text ? c.text : "null");
        EXPECT_EQ(c.a, a);
        EXPECT_EQ(c.b, b);
        EXPECT_EQ(c.c, cc);
    }
    EXPECT_EQ(1, log.count("FormulaCfg::paraseIntValue :[3],"));
}

TEST_F(GroupTwo, CultivationKindsByColumn)
{
    XiuLianCfg xiulian;
    ASSERT_TRUE(xiulian.create(file("XiuLian.csv", "l,a,b,c,d,e,f\nint,int,int,int,int,int,int\n"
                                                   "3,10,20,30,40,50,60\n4,1,2,3\n5,1\n5,7,8\n")
                                   .c_str()));
    const XiuLianExpRecord* r = xiulian.findLevel(3);
    ASSERT_NE(nullptr, r);
    const std::int32_t kinds[] = {r->kind0Exp, r->kind1Exp, r->kind2Exp, r->kind3Exp, r->kind4Exp, r->kind5Exp};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(10 * (k + 1), kinds[k]) << k;
    EXPECT_EQ(0, xiulian.findLevel(4)->kind3Exp) << "short row";
    EXPECT_EQ(8, xiulian.findLevel(5)->kind1Exp) << "the later row of a level";
    EXPECT_EQ(nullptr, xiulian.findLevel(6));
}

TEST_F(GroupTwo, UnionSkillGroups)
{
    UnionSkillLearnCfg union_;
    ASSERT_TRUE(union_.createFrom(file("Union.csv", "s,l,t,a,b,c,d\nint,int,string,int,int,int,int\n"
                                                    "10,0\n20,0\n10,1\n30,3\n30,1\n30,2\n40,-2\n")
                                      .c_str()));
    const std::vector<UnionSkillGroup>& groups = *union_.getSkills();
    ASSERT_EQ(4u, groups.size());
    EXPECT_EQ(10, groups[0].skillId);
    EXPECT_EQ(1, groups[0].maxLevel);
    EXPECT_EQ(2u, groups[0].levels.size());
    EXPECT_EQ(0, groups[1].maxLevel);
    EXPECT_EQ(3, groups[2].maxLevel);
    EXPECT_EQ(1, groups[2].levels[1].level) << "file order kept";
    EXPECT_EQ(-2, groups[3].maxLevel);
    EXPECT_FALSE(union_.createFrom(missing().c_str()));
    EXPECT_EQ(1, log.count("UnionSkillLearnCfg::create [GameConfig/csv/Union/UnionSkillLearn.csv]文件打开失败"));
}

TEST_F(GroupTwo, WorldMapAndMounts)
{
    WorldMapCfg world;
    EXPECT_TRUE(world.getEntries()->empty());
    ASSERT_TRUE(world.create(file("World.csv", "id,a,b,c,d,e,f,g\nint,string,string,string,int,int,int,int\n"
                                               "5,x,y,z,1,2,3,4\n5,later\n")
                                 .c_str()));
    EXPECT_STREQ("later", world.findEntry(5)->text1.c_str());
    EXPECT_STREQ("", world.findEntry(5)->text2.c_str());
    EXPECT_EQ(0, world.findEntry(5)->value7);

    std::string header = "id";
    std::string types = "int";
    for (int c = 1; c < 24; ++c)
    {
        header += ",c" + std::to_string(c);
        types += (c == 2 || c == 3) ? ",int" : ",string";
    }
    std::string full = "8,name,3,4";
    for (int c = 4; c < 24; ++c)
        full += ",t" + std::to_string(c);
    MountCfg mounts;
    ASSERT_TRUE(mounts.create(file("Mount.csv", header + "\n" + types + "\n" + full + "\n9,n,1,0,t4,t5,t6,t7,t8,t9\n")
                                  .c_str()));
    const MountRecord* m = mounts.findMount(8);
    ASSERT_NE(nullptr, m);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ("t" + std::to_string(4 + i), m->textsA[i].str());
        EXPECT_EQ("t" + std::to_string(9 + 3 * i), m->textsB[i].str());
        EXPECT_EQ("t" + std::to_string(10 + 3 * i), m->textsC[i].str());
        EXPECT_EQ("t" + std::to_string(11 + 3 * i), m->textsD[i].str());
    }
    EXPECT_STREQ("t9", mounts.findMount(9)->textsB[0].c_str());
    EXPECT_STREQ("", mounts.findMount(9)->textsC[0].c_str());
    ASSERT_TRUE(mounts.create(file("Mount2.csv", header + "\n" + types + "\n8,again,1\n").c_str()));
    EXPECT_STREQ("", mounts.findMount(8)->textsA[0].c_str()) << "nothing of the earlier row left";
    EXPECT_EQ(nullptr, mounts.findMount(10));
    EXPECT_FALSE(mounts.create(missing().c_str()));
    EXPECT_EQ(1, log.count("MountCfg::create [" + missing() + "] MountCfg open error"));
}

TEST_F(GroupTwo, ReturnToCityByHeaderName)
{
    for (const char* header : {"ID,等级,名称,mappointID", "名称,mappointID,等级,Id"})
    {
        const bool reordered = header[0] != 'I';
        std::string rows = reordered ? "东城,31,30,3\n西城,11,0,1\n南城,21,10,2\n二号,99,99,2\n"
                                     : "3,30,东城,31\n1,0,西城,11\n2,10,南城,21\n2,99,二号,99\n";
        ReturnToCityCfg city;
        ASSERT_TRUE(city.createFrom(file("City.csv", std::string(header) + "\n" +
                                                         (reordered ? "string,int,int,int\n" : "int,int,string,int\n") +
                                                         rows)
                                        .c_str()));
        EXPECT_FALSE(city.isOpen(29, 3)) << header;
        EXPECT_TRUE(city.isOpen(30, 3));
        EXPECT_TRUE(city.isOpen(31, 3));
        EXPECT_FALSE(city.isOpen(100, 7)) << "unknown destination";
        EXPECT_STREQ("南城", city.getDestinations()->at(2).name.c_str()) << "the first row of an id stays";
        EXPECT_EQ(21, city.getDestinations()->at(2).mapPointId);
        std::vector<std::int32_t> ids;
        for (const auto& d : *city.getDestinations())
            ids.push_back(d.first);
        EXPECT_EQ((std::vector<std::int32_t>{1, 2, 3}), ids);
    }
    ReturnToCityCfg noId;
    ASSERT_TRUE(noId.createFrom(file("City.csv", "等级,名称\nint,string\n5,a\n").c_str()));
    EXPECT_EQ(5, noId.getDestinations()->at(0).openLevel);
    EXPECT_FALSE(noId.createFrom(missing().c_str()));
    EXPECT_EQ(1, log.count("LoadingCfgUnit::Init [" + missing() + "]文件打开失败"));
}
