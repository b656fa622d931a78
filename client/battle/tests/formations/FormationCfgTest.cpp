#include "../../../../tessel/tests/support/TableTestSupport.h"
#include "client/battle/FormationCfg.h"

#include <gtest/gtest.h>

namespace
{
std::string formationRow(int id, const char* name, int kind, int isDefault)
{
    std::string line = std::to_string(id) + "," + name + "," + std::to_string(kind) + "," + std::to_string(isDefault) +
                       ",3,9,fx_line";
    for (int i = 0; i < 6; ++i)
        line += "," + std::to_string(i) + ".5," + std::to_string(i + 10) + "," + std::to_string(i * 2);
    return line + ",desc\n";
}
} // namespace

TEST(FormationCfg, FindAndDefaults)
{
    TempDir dir;
    std::string text = "id,name,kind,def,min,i5,fx,x1,y1,v1,x2,y2,v2,x3,y3,v3,x4,y4,v4,x5,y5,v5,x6,y6,v6,desc\n"
                       "int,string,int,int,int,int,string,float,int,int,float,int,int,float,int,int,float,int,int,"
                       "float,int,int,float,int,int,string\n";
    // Ids chosen so that a hash map's order differs from the file's.
    for (int id : {97, 13, 55, 2, 71})
        text += formationRow(id, id == 55 ? "second" : "other", id == 2 ? 3 : 2, id == 97 ? 2 : 1);
    text += formationRow(71, "again", 2, 0);
    FormationCfg table;
    table.load(writeFile(dir.path / "Formation.csv", text).c_str());

    const FormationInfo* f = table.find(13);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->minMembers, 3);
    EXPECT_EQ(f->lineupEffect.str(), "fx_line");
    EXPECT_FLOAT_EQ(f->points[5].x, 5.5f);
    EXPECT_EQ(f->points[5].value, 10);
    EXPECT_EQ(f->description.str(), "desc");
    EXPECT_EQ(table.find(71)->isDefault, 0) << "a repeated id keeps the later row";

    ASSERT_NE(table.findDefault(2), nullptr);
    EXPECT_EQ(table.findDefault(2)->id, 13) << "the first default of the kind in file order; 97 is not a default";
    EXPECT_EQ(table.findDefault(3)->id, 2);
    EXPECT_EQ(table.findDefault(4), nullptr);
}

TEST(FormationCfg, NoFileMeansEmptyAndQuiet)
{
    TempDir dir;
    LogCapture log;
    FormationCfg table;
    table.load((dir.path / "none.csv").string().c_str());
    EXPECT_EQ(table.find(1), nullptr);
    EXPECT_EQ(table.findDefault(1), nullptr);
    EXPECT_EQ(log.total(), 0);
}
