#include "../support/TableTestSupport.h"
#include "dbcwriter/DbcWriter.h"
#include "tessel/cfgreader/Csv.h"
#include "tessel/cfgreader/TDBCFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

using Korv::DbcWriter;
using Tessel::TDBCFile;

namespace
{
class TDBCFileTest : public ::testing::Test
{
protected:
    std::string save(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        return writeFile(dir.path / name, std::string(bytes.begin(), bytes.end()));
    }
    std::string save(const std::string& name, const DbcWriter& w)
    {
        std::string error;
        std::vector<std::uint8_t> bytes = w.build(&error);
        EXPECT_FALSE(bytes.empty()) << error;
        return save(name, bytes);
    }

    TempDir dir;
    LogCapture log;
};

// One record of every kind of field; record 1 leaves them all null.
DbcWriter everyType()
{
    DbcWriter w;
    w.addField("i4", DbcWriter::Int);
    w.addField("i1", DbcWriter::Int, 1);
    w.addField("i2", DbcWriter::Int, 2);
    w.addField("f", DbcWriter::Float);
    w.addField("b", DbcWriter::Bool);
    w.addField("l", DbcWriter::Int64);
    w.addField("s", DbcWriter::String);
    w.addField("vs", DbcWriter::String, 1, true);
    w.addField("vi", DbcWriter::Int, 2, true);
    w.addField("vl", DbcWriter::Int64, 1, true);
    w.addField("vf", DbcWriter::Float, 1, true);
    std::size_t r = w.addRecord();
    w.setInt(r, 0, -123456);
    w.setInt(r, 1, -5);
    w.setInt(r, 2, 30000);
    w.setFloat(r, 3, 2.9f);
    w.setBool(r, 4, true);
    w.setInt64(r, 5, 1LL << 40);
    w.setString(r, 6, "text");
    w.setString(r, 7, "shared");
    w.setInt(r, 8, 77);
    w.setInt64(r, 9, -(1LL << 35));
    w.setFloat(r, 10, -2.9f);
    w.addRecord();
    return w;
}
} // namespace

TEST_F(TDBCFileTest, EveryFieldTypeReadsBack)
{
    TDBCFile t;
    ASSERT_TRUE(t.open(save("all.dbc", everyType()).c_str(), nullptr));
    ASSERT_EQ(2u, t.getRecordCount());
    ASSERT_EQ(11u, t.getFieldCount());
    EXPECT_STREQ("vl", t.getFieldNameChecked(9));
    EXPECT_EQ(Tessel::TFT_STRING, t.getFieldType(7)) << "the value-table bit is not part of the type";
    EXPECT_EQ(-123456, t.getInt32(0, 0, 0));
    EXPECT_EQ(-5, t.getInt32(0, 1, 0));
    EXPECT_EQ(30000, t.getInt32(0, 2, 0));
    EXPECT_FLOAT_EQ(2.9f, t.getFloat(0, 3, 0));
    EXPECT_TRUE(t.getBoolean(0, 4, false));
    EXPECT_EQ(1LL << 40, t.getInt64(0, 5, 0));
    EXPECT_EQ("text", t.getString(0, 6, ""));
    EXPECT_EQ("shared", t.getString(0, 7, ""));
    EXPECT_EQ(77, t.getInt32(0, 8, 0));
    EXPECT_EQ(-(1LL << 35), t.getInt64(0, 9, 0));
    EXPECT_FLOAT_EQ(-2.9f, t.getFloat(0, 10, 0));
    EXPECT_EQ(0, log.count("TDBCFile::get")) << "reads of the stored type warn about nothing";
    for (unsigned f = 0; f < 11; ++f)
    {
        EXPECT_FALSE(t.isNull(0, f)) << f;
        EXPECT_TRUE(t.isNull(1, f)) << f;
        EXPECT_EQ(-9, t.getInt32(1, f, -9)) << f;
        EXPECT_EQ("def", t.getString(1, f, "def")) << f;
    }
}

TEST_F(TDBCFileTest, ConversionsBetweenTypes)
{
    DbcWriter w;
    w.addField("i1", DbcWriter::Int, 1);
    w.addField("f", DbcWriter::Float);
    w.addField("b", DbcWriter::Bool);
    w.addField("s", DbcWriter::String);
    w.addField("l", DbcWriter::Int64);
    std::size_t r = w.addRecord();
    w.setInt(r, 0, 127); // the width-1 null marker
    w.setFloat(r, 1, 2.9f);
    w.setBool(r, 2, false);
    w.setString(r, 3, "abc");
    w.setInt64(r, 4, 0x100000005LL);
    r = w.addRecord();
    w.setFloat(r, 1, -2.9f);
    w.setString(r, 3, " 1.5 ");
    TDBCFile t;
    ASSERT_TRUE(t.open(save("conv.dbc", w).c_str(), nullptr));

    EXPECT_EQ(-1, t.getInt32(0, 0, -1));
    EXPECT_TRUE(t.isNull(0, 0));
    EXPECT_EQ(2, t.getInt32(0, 1, 0));
    EXPECT_EQ(1, log.count("TDBCFile::getInt32(0,1)"));
    EXPECT_EQ(-2, t.getInt32(1, 1, 0));
    EXPECT_EQ(5, t.getInt32(0, 4, 0)) << "the low 32 bits of an int64";
    EXPECT_EQ("false", t.getString(0, 2, "d"));
    EXPECT_EQ(0, log.count("getString(0,2)"));
    EXPECT_EQ("2.900000", t.getString(0, 1, "d"));
    EXPECT_EQ(7.5f, t.getFloat(0, 3, 7.5f));
    EXPECT_EQ(1, log.count("string(\"abc\")"));
    EXPECT_EQ(1.5f, t.getFloat(1, 3, 0));
    EXPECT_TRUE(t.getBoolean(0, 1, false));
    EXPECT_EQ(0.0f, t.getFloat(0, 2, 9.0f));
}

TEST_F(TDBCFileTest, IntegerReadsSaturate)
{
    const float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        float f;
        std::int32_t i32;
        std::int64_t i64;
    } cases[] = {
        {3e9f, 2147483647, 3000000000LL},
        {-3e9f, -2147483647 - 1, -3000000000LL},
        {1e30f, 2147483647, std::numeric_limits<std::int64_t>::max()},
        {-1e30f, -2147483647 - 1, std::numeric_limits<std::int64_t>::min()},
        {inf, 2147483647, std::numeric_limits<std::int64_t>::max()},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0},
        {-7.9f, -7, -7},
    };
    DbcWriter w;
    w.addField("f", DbcWriter::Float);
    w.addField("s", DbcWriter::String);
    for (const Case& c : cases)
        w.setFloat(w.addRecord(), 0, c.f);
    std::size_t r = w.addRecord();
    w.setString(r, 1, "4294967296");
    r = w.addRecord();
    w.setString(r, 1, "-0x100000000");
    TDBCFile t;
    ASSERT_TRUE(t.open(save("sat.dbc", w).c_str(), nullptr));
    const unsigned n = sizeof(cases) / sizeof(cases[0]);
    for (unsigned i = 0; i < n; ++i)
    {
        EXPECT_EQ(cases[i].i32, t.getInt32(i, 0, 1)) << cases[i].f;
        EXPECT_EQ(cases[i].i64, t.getInt64(i, 0, 1)) << cases[i].f;
    }
    EXPECT_EQ(2147483647, t.getInt32(n, 1, 0)) << "text beyond 32 bits saturates";
    EXPECT_EQ(-2147483647 - 1, t.getInt32(n + 1, 1, 0));
}

TEST_F(TDBCFileTest, OutOfRangeIndexes)
{
    TDBCFile t;
    ASSERT_TRUE(t.open(save("all.dbc", everyType()).c_str(), nullptr));
    unsigned rows = t.getRecordCount();
    EXPECT_EQ(-3, t.getInt32(rows, 0, -3));
    EXPECT_EQ(-3, t.getInt64(rows, 0, -3));
    EXPECT_EQ(-3.0f, t.getFloat(rows, 0, -3.0f));
    EXPECT_TRUE(t.getBoolean(rows, 0, true));
    EXPECT_EQ("d", t.getString(0, 11, "d"));
    EXPECT_TRUE(t.isNull(rows, 0));
    EXPECT_EQ(5, log.count("超过表大小"));
    EXPECT_EQ(nullptr, t.getFieldName(11));
    EXPECT_EQ(0, t.getFieldType(11));
}

TEST_F(TDBCFileTest, IndexSearches)
{
    DbcWriter w;
    int key = w.addField("key", DbcWriter::String);
    w.setIndexColumn(key);
    for (const char* s : {"a", "b", "b", "c"})
        w.setString(w.addRecord(), key, s);
    TDBCFile t;
    ASSERT_TRUE(t.open(save("s.dbc", w).c_str(), nullptr));
    EXPECT_EQ(1, t.findRecordByString("b"));
    EXPECT_EQ(-1, t.findRecordByString("bb"));
    EXPECT_EQ(3, t.findRecordByString("c"));
    EXPECT_EQ(-1, t.findRecordByString("d"));

    DbcWriter n;
    int id = n.addField("id", DbcWriter::Int, 2);
    int big = n.addField("big", DbcWriter::Int64);
    n.setIndexColumn(id);
    for (int v : {-5, 0, 7, 300})
    {
        std::size_t r = n.addRecord();
        n.setInt(r, id, v);
        n.setInt64(r, big, v);
    }
    TDBCFile ints;
    ASSERT_TRUE(ints.open(save("i.dbc", n).c_str(), nullptr));
    EXPECT_EQ(0, ints.findRecordByInt(-5));
    EXPECT_EQ(2, ints.findRecordByInt(7));
    EXPECT_EQ(-1, ints.findRecordByInt(8));
    EXPECT_EQ(-1, ints.findRecordByInt64(7)) << "the index column is not an int64";

    // Width 0: the search compares nothing and looks at record 0 only.
    DbcWriter z;
    int zid = z.addField("id", DbcWriter::Int);
    z.setIndexColumn(zid);
    for (int v : {1, 2, 3})
        z.setInt(z.addRecord(), zid, v);
    TDBCFile zero;
    ASSERT_TRUE(zero.open(save("z.dbc", z).c_str(), nullptr));
    EXPECT_EQ(0, zero.findRecordByInt(1));
    EXPECT_EQ(-1, zero.findRecordByInt(2));

    TDBCFile unsorted;
    DbcWriter u;
    u.addField("id", DbcWriter::Float);
    u.setFloat(u.addRecord(), 0, 1.0f);
    ASSERT_TRUE(unsorted.open(save("u.dbc", u).c_str(), nullptr));
    EXPECT_EQ(-1, unsorted.findRecordByFloat(1.0f)) << "no index column";
}

TEST_F(TDBCFileTest, VersionOneHasNoValueTables)
{
    DbcWriter w;
    w.setVersion(1);
    w.addField("id", DbcWriter::Int);
    w.setInt(w.addRecord(), 0, 4);
    std::vector<std::uint8_t> bytes = w.build();
    std::uint32_t claimed = 64;
    std::memcpy(&bytes[20], &claimed, 4); // valueTableSize, ignored below version 2
    TDBCFile t;
    ASSERT_TRUE(t.open(save("v1.dbc", bytes).c_str(), nullptr));
    EXPECT_EQ(4, t.getInt32(0, 0, 0));
}

TEST_F(TDBCFileTest, DamagedFilesAreRefused)
{
    std::vector<std::uint8_t> good = everyType().build();
    auto patch = [&](std::size_t at, std::uint32_t value) {
        std::vector<std::uint8_t> b = good;
        std::memcpy(&b[at], &value, 4);
        return b;
    };
    // everyType: 11 descriptors, records of 29 bytes (field "s" at 20), then strings and value tables.
    const std::size_t records = 32 + 11 * 8;
    std::uint32_t recordSize, stringSize;
    std::memcpy(&recordSize, &good[16], 4);
    std::memcpy(&stringSize, &good[28], 4);
    const std::size_t valueTables = records + 2 * recordSize + stringSize;
    // Sizes whose sum passes 2^64 and wraps to less than the file holds.
    std::vector<std::uint8_t> wrapping = good;
    for (std::size_t at : {8, 16, 20, 28})
        std::memset(&wrapping[at], 0xFF, 4);
    struct Case
    {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"short header", std::vector<std::uint8_t>(good.begin(), good.begin() + 20)},
        {"short body", std::vector<std::uint8_t>(good.begin(), good.end() - 1)},
        {"bad magic", patch(0, 0x58424454)}, // "TDBX"
        {"huge record count", patch(8, 0xFFFFFFF0u)},
        {"record size below the fields", patch(16, 4)},
        {"index column past the fields", patch(24, 11)},
        {"name past the strings", patch(32, 0x00FFFFFF)},
        {"string past the strings", patch(records + 20, 0x00FFFFFF)},
        {"value table number", patch(32 + 7 * 8 + 6, 9)},
        {"value-table count", patch(valueTables, 0x10000000)},
        {"sizes wrapping past 2^64", wrapping},
    };
    for (const Case& c : cases)
    {
        log.clear();
        TDBCFile t;
        EXPECT_FALSE(t.open(save("bad.dbc", c.bytes).c_str(), nullptr)) << c.what;
        EXPECT_EQ(1, log.count("文件格式错误")) << c.what;
        EXPECT_EQ(0u, t.getRecordCount()) << c.what;
        EXPECT_EQ(-1, t.getIndexColumn()) << c.what;
        EXPECT_EQ(nullptr, t.getFieldNameChecked(0)) << c.what;
    }
    // Every cut of the file is refused.
    for (std::size_t len = 0; len < good.size(); len += 7)
    {
        TDBCFile t;
        EXPECT_FALSE(t.open(save("cut.dbc", std::vector<std::uint8_t>(good.begin(), good.begin() + len)).c_str(),
                            nullptr))
            << len;
    }
}

TEST_F(TDBCFileTest, ValueTableIndexOutsideItsTableIsRefused)
{
    DbcWriter w;
    w.addField("v", DbcWriter::Int, 1, true);
    w.setInt(w.addRecord(), 0, 5);
    std::vector<std::uint8_t> bytes = w.build();
    bytes[32 + 8] = 3; // the record's index; the table holds one value
    TDBCFile t;
    EXPECT_FALSE(t.open(save("vt.dbc", bytes).c_str(), nullptr));
    EXPECT_EQ(1, log.count("value-table index"));
}

TEST_F(TDBCFileTest, OpensThroughTheResourceLocationsAndThePool)
{
    MemoryResourceGroups groups;
    std::vector<std::uint8_t> bytes = everyType().build();
    std::string path = (dir.path / "packed.dbc").string();
    groups.files[path] = std::string(bytes.begin(), bytes.end());
    Tessel::ITDBCFile* t = Tessel::createTDBCFile();
    ASSERT_NE(nullptr, t);
    EXPECT_TRUE(t->openFile(path.c_str()));
    EXPECT_EQ(1, log.count("TDBCFile::openFile"));
    EXPECT_EQ("text", t->getString(0, 6, ""));
    EXPECT_STREQ(path.c_str(), t->getFileName());
    EXPECT_FALSE(t->open((dir.path / "missing.dbc").string().c_str(), "Config"));
    EXPECT_EQ(1, log.count("打开资源（Config:"));
    EXPECT_STREQ("", t->getFileName());
    t->release();
}
