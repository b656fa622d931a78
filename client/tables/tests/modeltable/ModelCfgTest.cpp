#include "../gametables/TableFixture.h"
#include "client/tables/ModelCfg.h"

namespace
{
const char* const kHeader = "id,t1,t2,t3,t4,t5,t6,t7,t8,t9,t10,t11,t12,a,b,t13,t14,t15\n"
                            "int,string,string,string,string,string,string,string,string,string,string,string,"
                            "string,string,string,string,string,string\n";

std::string row(int id, const char* model, const char* tripleA, const char* last = "")
{
    return std::to_string(id) + "," + model + ",,,,,,,,,,,," + tripleA + ",," + ",," + last + "\n";
}

class ModelCfgTest : public TableFixture
{
};
} // namespace

TEST_F(ModelCfgTest, TriplesNeedExactlyThreeParts)
{
    ModelCfg table;
    ASSERT_TRUE(table.load(file("Model.csv", std::string(kHeader) + row(1, "m1", "1.5#2#3", "fx") +
                                                 row(2, "m2", "1.5#2") + row(3, "m3", "1#2#3#4") +
                                                 row(4, "m4", "a#b#c"))
                               .c_str()));
    const struct
    {
        int id;
        std::uint8_t present;
        float x, y, z;
    } cases[] = {{1, 1, 1.5f, 2.0f, 3.0f}, {2, 0, 0, 0, 0}, {3, 0, 0, 0, 0}, {4, 1, 0, 0, 0}};
    for (const auto& c : cases)
    {
        const ModelCfgRecord r = table.query(c.id);
        EXPECT_EQ(r.tripleA.present, c.present) << c.id;
        EXPECT_EQ(r.tripleA.x, c.x) << c.id;
        EXPECT_EQ(r.tripleA.y, c.y) << c.id;
        EXPECT_EQ(r.tripleA.z, c.z) << c.id;
    }
    EXPECT_EQ(table.query(1).modelName().str(), "m1");
    EXPECT_EQ(table.query(1).lateTexts[2].str(), "fx");
}

TEST_F(ModelCfgTest, LaterRowWinsAndUnknownIdsTakeTheSmallestRow)
{
    ModelCfg table;
    ASSERT_TRUE(table.load(
        file("Model.csv", std::string(kHeader) + row(12, "twelve", "") + row(7, "first", "") + row(7, "second", "") +
                              row(5, "five", ""))
            .c_str()));
    EXPECT_EQ(table.query(7).modelName().str(), "second");
    const ModelCfgRecord fallback = table.query(99);
    EXPECT_EQ(fallback.id, 5);
    EXPECT_EQ(fallback.modelName().str(), "five");
}

TEST_F(ModelCfgTest, MissingFileLeavesAnEmptyTableAnsweringTheAskedId)
{
    ModelCfg table;
    EXPECT_FALSE(table.load(missing().c_str()));
    EXPECT_EQ(log.count("GameConfig/csv/Model.csv open error!"), 1);
    const ModelCfgRecord r = table.query(42);
    EXPECT_EQ(r.id, 42);
    EXPECT_TRUE(r.modelName().str().empty());
    EXPECT_EQ(r.tripleB.present, 0);
}
