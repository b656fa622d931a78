#include "../../../../tessel/tests/support/TableTestSupport.h"
#include "client/tables/GlobalCfg.h"
#include "KorvTestPath.h"

#include <gtest/gtest.h>

TEST(GlobalCfgTest, RowsBecomeTypedValues)
{
    TempDir dir;
    std::string path = writeFile(dir.path / "GlobalCfg.csv",
                                 "key,desc,type,value\n"
                                 "int,string,int,string\n"
                                 "5,an int,1,42\n"
                                 "6,a float,3,0.5\n"
                                 "7,a text,133,abc\n"
                                 "8,type two,2,9\n"
                                 "9,later row wins?,1,1\n"
                                 "9,,1,2\n");
    GlobalCfg cfg;
    ASSERT_TRUE(cfg.create(path.c_str()));
    Tessel::CPropertySet& p = cfg.getProperties();
    EXPECT_EQ(42, p.getInt(5, 0));
    EXPECT_EQ(0.5f, p.getFloat(6, 0));
    EXPECT_STREQ("abc", p.getString(7, ""));
    EXPECT_EQ(Tessel::CPropertySet::dtNull, p.typeOf(8)) << "other types store nothing";
    EXPECT_EQ(2, p.getInt(9, 0));
}

TEST(GlobalCfgTest, MissingFileLeavesEveryDefault)
{
    TempDir dir;
    LogCapture log;
    GlobalCfg cfg;
    std::string path = (dir.path / "none.csv").string();
    EXPECT_FALSE(cfg.create(path.c_str()));
    EXPECT_EQ(1, log.count("GlobalCfg::create [" + path + "]文件打开失败"));
    EXPECT_EQ(30000, cfg.getProperties().getInt(93, 30000));
}

TEST(GlobalCfgTest, ReadsTheBuiltClientTable)
{
    GlobalCfg cfg;
    ASSERT_TRUE(cfg.create((std::string(KORV_CLIENT_DATA) + "/GameConfig/csv/GlobalCfg.csv").c_str()));
    Tessel::CPropertySet& p = cfg.getProperties();
    EXPECT_EQ(30000, p.getInt(93, 0));
    EXPECT_EQ(20, p.getInt(29, 0));
    EXPECT_EQ(50.0f, p.getFloat(0, 0));
    EXPECT_STREQ("05:00:00", p.getString(22, ""));
    EXPECT_STREQ("0#120#-380", p.getString(34, ""));
}
