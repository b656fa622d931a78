#include "../support/TableTestSupport.h"
#include "tessel/cfgreader/Csv.h"
#include "tessel/filestream/CFileStream.h"

#include <gtest/gtest.h>

using Tessel::Csv;

namespace
{
class CsvTest : public ::testing::Test
{
protected:
    std::string file(const std::string& name, const std::string& text) { return writeFile(dir.path / name, text); }
    const std::string& cell(const Csv& t, int r, int c) { return t.getString(r, c, none); }

    TempDir dir;
    LogCapture log;
    const std::string none = "<none>";
};
} // namespace

TEST_F(CsvTest, EdgeCasesOfTheReader)
{
    std::string path = file("edge.csv",
                            "#define LIMIT = 40\r\n"
                            "# a comment\r\n"
                            "id,text,num,flag,kind\r\n"
                            "int,string,int,bool,macro\r\n"
                            "#DEFINE BIG=99\r\n"
                            "#define LIMIT=41\r\n"
                            "1,\"a,\r\n"
                            "\r\n"
                            "b\",0x1F,true,LIMIT\r\n"
                            "2,\"x\"\"y\",010,0,BIG\r\n"
                            "3,x\"\"y, 7 ,1,NOPE\r\n"
                            "4,x\"y\"z,7a,2,BIG,extra\r\n"
                            "5,t,1,1,BIG,e1,e2\r\n"
                            "7,BIG,,,,,\r\n"
                            "8,t,LIMIT,,,\r\n");
    Csv t(',');
    ASSERT_TRUE(t.open(path.c_str()));
    ASSERT_EQ(5, t.getColumnCount());
    ASSERT_EQ(7, t.getRowCount());

    // Quoted field over two physical lines; the blank line between them is lost.
    EXPECT_EQ("a,\nb", cell(t, 0, 1));
    // Doubled quotes, inside and outside enclosing quotes; a lone quote empties the cell.
    EXPECT_EQ("x\"y", cell(t, 1, 1));
    EXPECT_EQ("x\"y", cell(t, 2, 1));
    EXPECT_EQ(none, cell(t, 3, 1));
    EXPECT_EQ(1, log.count("字段中间的引号"));

    // Number forms.
    EXPECT_EQ(31, t.getInt(0, 2, -1));
    EXPECT_EQ(8, t.getInt(1, 2, -1));
    EXPECT_EQ(7, t.getInt(2, 2, -1));
    EXPECT_EQ(-1, t.getInt(3, 2, -1));
    EXPECT_EQ(1, log.count("getInt:row[3]col[2]:[7a]"));

    // Macros: defined in capitals too; the first of two definitions stays (with a warning).
    EXPECT_STREQ("40", t.getMacro("LIMIT"));
    EXPECT_EQ(1, log.count("[LIMIT]"));
    EXPECT_EQ("40", cell(t, 0, 4));
    EXPECT_EQ("99", cell(t, 1, 4));
    EXPECT_EQ("NOPE", cell(t, 2, 4)) << "an undefined macro keeps its text";
    EXPECT_EQ(40, t.getInt(6, 2, 0)) << "an int cell naming a macro reads its value";
    EXPECT_EQ("BIG", cell(t, 5, 1)) << "string cells are never looked up";
    // A bool cell holding true is looked up as a macro name, logged, kept, read as true.
    EXPECT_TRUE(t.getBool(0, 3, false));
    EXPECT_EQ(1, log.count("[true]"));

    // Extra fields: one more is dropped silently, two more warn once.
    EXPECT_EQ("99", cell(t, 3, 4));
    EXPECT_EQ("99", cell(t, 4, 4));
    EXPECT_EQ(1, log.count("[Csv::parseRecord]"));
    // Trailing commas are stripped; missing fields stay empty.
    EXPECT_EQ(none, cell(t, 5, 2));
    EXPECT_EQ(none, cell(t, 6, 3));
}

TEST_F(CsvTest, IntCellsBeyond32BitsSaturate)
{
    Csv t(',');
    ASSERT_TRUE(t.open(file("big.csv", "v\nint\n4294967296\n-4294967296\n0xFFFFFFFF\n").c_str()));
    EXPECT_EQ(2147483647, t.getInt(0, 0, 0));
    EXPECT_EQ(-2147483647 - 1, t.getInt(1, 0, 0));
    EXPECT_EQ(2147483647, t.getInt(2, 0, 0));
    EXPECT_EQ(0, log.count("getInt")) << "saturated values are not failures";
}

TEST_F(CsvTest, ColumnCountFollowsTheTypeRow)
{
    Csv t(',');
    ASSERT_TRUE(t.open(file("cols.csv", "a,B,c,d,e\nint,int,int,int\n1,2,3,4,5\n").c_str()));
    EXPECT_EQ(4, t.getColumnCount());
    EXPECT_STREQ("e", t.getColumnName(4));
    EXPECT_EQ(nullptr, t.getColumnName(5));
    EXPECT_EQ(1, t.findColumn("b"));
    EXPECT_EQ(-1, t.findColumn("z"));
    EXPECT_EQ(4, t.getInt(0, 3, 0));
    EXPECT_EQ(-1, t.getInt(0, 4, -1));
    EXPECT_EQ(1, log.count("getInt:row[0]col[4]"));
}

TEST_F(CsvTest, LoadFailures)
{
    struct Case
    {
        const char* text;
        const char* message;
    } cases[] = {
        {"a,b\nint,\n", "不存在数据类型"},
        {"a,b\nint,text\n", "不存在数据类型"},
        {"a,b\nint,int\n1,\"open\n", "(3):"},
    };
    for (const Case& c : cases)
    {
        log.clear();
        Csv t(',');
        EXPECT_FALSE(t.open(file("bad.csv", c.text).c_str())) << c.text;
        EXPECT_EQ(1, log.count(c.message)) << c.text;
    }
    Csv t(',');
    EXPECT_FALSE(t.open((dir.path / "missing.csv").string().c_str()));
    EXPECT_STREQ("", t.getFileName()) << "a file that does not open leaves the table unchanged";
}

TEST_F(CsvTest, SecondLoadIntoTheSameTableFails)
{
    std::string path = file("t.csv", "a\nint\n1\n");
    Csv t(',');
    ASSERT_TRUE(t.open(path.c_str()));
    EXPECT_FALSE(t.open(path.c_str()));
    EXPECT_EQ(1, log.count("字段描述已经存在"));
    EXPECT_EQ(1, t.getRowCount());
    t.clear();
    EXPECT_TRUE(t.open(path.c_str()));
}

TEST_F(CsvTest, EmptyFileOpensEmpty)
{
    Csv t(',');
    EXPECT_TRUE(t.open(file("empty.csv", "").c_str()));
    EXPECT_EQ(0, t.getRowCount());
    EXPECT_EQ(0, t.getColumnCount());
    EXPECT_EQ(nullptr, t.getColumnName(0));
}

TEST_F(CsvTest, MacroDefinitions)
{
    Csv t(',');
    ASSERT_TRUE(t.open(file("m.csv", "#define =1\n#define NOEQ\n#define EMPTY=\n#define  SP = a b \na\nint\n").c_str()));
    EXPECT_EQ(2, log.count("[Csv::parseMacro]"));
    EXPECT_STREQ("", t.getMacro("EMPTY"));
    EXPECT_STREQ("a b", t.getMacro("SP"));
    EXPECT_EQ(nullptr, t.getMacro("NOEQ"));
}

TEST_F(CsvTest, IncludesAreNamedFromTheClientFolder)
{
    CwdGuard cwd(dir.path);
    file("GameConfig/defs.def", "#define A=5\n  #define B=6\r\n#DEFINE C=7\nnoise\n");
    file("GameConfig/csv/defs.def", "#define A=99\n");
    file("secret.def", "#define S=1\n");
    file("GameConfig/csv/A.csv", "#include GameConfig/defs.def\n"
                                 "#include GameConfig/../secret.def\n"
                                 "#include " + (dir.path / "secret.def").string() + "\n"
                                 "#include missing.def\n"
                                 "v\nint\nA\nB\nC\n");
    for (bool fromDisk : {false, true})
    {
        Csv t(',');
        ASSERT_TRUE(fromDisk ? t.openFile("GameConfig/csv/A.csv") : t.open("GameConfig/csv/A.csv"));
        EXPECT_EQ(4, t.getIncludeCount()) << "recorded even when not read";
        EXPECT_EQ("GameConfig/defs.def", t.getInclude(0));
        EXPECT_EQ("", t.getInclude(4));
        EXPECT_EQ(5, t.getInt(0, 0, 0)) << "the client folder's file, not the table folder's";
        EXPECT_EQ(6, t.getInt(1, 0, 0));
        EXPECT_EQ(nullptr, t.getMacro("C")) << "macro files take \"#define\" as written only";
        EXPECT_EQ(nullptr, t.getMacro("S"));
    }
    EXPECT_EQ(4, log.count("secret.def")) << "an absolute name or one holding .. is refused with a log line";
    EXPECT_EQ(1, log.count("missing.def"));
}

TEST_F(CsvTest, DiskReaderReadsTheSameTable)
{
    CwdGuard cwd(dir.path);
    file("d/inc.def", "#define X=3\n");
    std::string path = file("d/t.csv", "#include d/inc.def\nid,name\r\nint,string\r\nX,\"two\r\nlines\"\r\n");
    Csv t(',');
    ASSERT_TRUE(t.openFile(path.c_str()));
    ASSERT_EQ(1, t.getRowCount());
    EXPECT_EQ(3, t.getInt(0, 0, 0));
    EXPECT_EQ("two\nlines", cell(t, 0, 1));

    Tessel::CFileStream stream(path.c_str());
    ASSERT_TRUE(stream.open("rb"));
    Csv t2(',');
    EXPECT_TRUE(t2.load(stream));
    EXPECT_TRUE(stream.isOpen()) << "a stream that was open stays open";
    EXPECT_EQ(1, t2.getRowCount());

    Csv odd(',');
    EXPECT_FALSE(odd.openFile(file("d/odd.csv", "a\nint\n\"x\n").c_str()));
    EXPECT_EQ(1, log.count("quote count is odd"));
}

TEST_F(CsvTest, ReadsThroughTheResourceLocations)
{
    MemoryResourceGroups groups;
    std::string path = (dir.path / "packed.csv").string();
    groups.files[path] = "a\nint\n9\n";
    Csv t(',');
    ASSERT_TRUE(t.open(path.c_str()));
    EXPECT_EQ(9, t.getInt(0, 0, 0));
    EXPECT_EQ(1, groups.opened);
}

TEST_F(CsvTest, GettersAndSetters)
{
    Csv t(',');
    ASSERT_TRUE(t.open(file("g.csv", "a,b,c\nint,float,string\n1,2.5,x\n").c_str()));
    struct Range
    {
        int row, col;
    } outside[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 3}};
    for (Range r : outside)
    {
        EXPECT_EQ(-7, t.getInt(r.row, r.col, -7));
        EXPECT_EQ(-7, t.getInt64(r.row, r.col, -7));
        EXPECT_EQ(-7.0f, t.getFloat(r.row, r.col, -7.0f));
        EXPECT_TRUE(t.getBool(r.row, r.col, true));
        EXPECT_EQ(none, cell(t, r.row, r.col));
        EXPECT_FALSE(t.setInt(r.row, r.col, 1));
    }
    EXPECT_EQ(4 * 6, log.count("超出范围"));
    EXPECT_EQ(2.5f, t.getFloat(0, 1, 0));
    EXPECT_FALSE(t.getBool(0, 2, false));
    EXPECT_EQ(1, log.count("getBool:row[0]col[2]:[x]"));

    EXPECT_TRUE(t.setBool(0, 2, true));
    EXPECT_EQ("true", cell(t, 0, 2));
    EXPECT_TRUE(t.setInt(0, 0, -12));
    EXPECT_EQ(-12, t.getInt(0, 0, 0));
    EXPECT_TRUE(t.setString(0, 2, " \t\r\n\v"));
    EXPECT_EQ(none, cell(t, 0, 2)) << "blank text empties the cell";
    EXPECT_TRUE(t.setString(0, 2, " kept "));
    EXPECT_EQ(" kept ", cell(t, 0, 2));

    EXPECT_TRUE(t.addRow());
    EXPECT_EQ(2, t.getRowCount());
    EXPECT_EQ(none, cell(t, 1, 0));
    EXPECT_FALSE(t.deleteRow(2));
    EXPECT_TRUE(t.deleteRow(0));
    EXPECT_EQ(1, t.getRowCount());
    EXPECT_TRUE(t.setColumnName(0, "z"));
    EXPECT_FALSE(t.setColumnName(3, "z"));
    EXPECT_TRUE(t.setColumnType(9, 1));
    EXPECT_EQ(0, t.getColumnType(9));
}

// What the writer writes, the reader reads back as the same table.
TEST_F(CsvTest, SaveThenLoadGivesTheSameTable)
{
    CwdGuard cwd(dir.path);
    file("rt/defs.def", "#define M=1\n");
    std::string path = file("rt/t.csv", "#include rt/defs.def\nid,text,n\nint,string,int\n1,a,M\n");
    Csv t(',');
    ASSERT_TRUE(t.open(path.c_str()));
    ASSERT_TRUE(t.addRow());
    ASSERT_TRUE(t.addRow());
    ASSERT_TRUE(t.setString(1, 1, "line\nfeed"));
    ASSERT_TRUE(t.setString(2, 0, "#not a comment"));
    ASSERT_TRUE(t.setString(2, 1, "say \"hi\", twice"));
    ASSERT_TRUE(t.setString(2, 2, " padded "));
    ASSERT_TRUE(t.addRow()); // a row of empty cells
    ASSERT_TRUE(t.setColumnName(1, "te\"xt,2"));
    ASSERT_TRUE(t.setColumnName(2, " n "));
    ASSERT_TRUE(t.save());

    std::string saved = readAll(path);
    EXPECT_NE(std::string::npos, saved.find("\"line\nfeed\"")) << "a line feed without a comma is quoted";
    EXPECT_NE(std::string::npos, saved.find("\"te\"\"xt,2\"")) << "quotes in names are doubled";
    EXPECT_EQ(0u, saved.find("#include rt/defs.def\r\n"));

    Csv back(',');
    ASSERT_TRUE(back.open(path.c_str()));
    ASSERT_EQ(t.getRowCount(), back.getRowCount());
    ASSERT_EQ(t.getColumnCount(), back.getColumnCount());
    for (int c = 0; c < 3; ++c)
    {
        EXPECT_STREQ(t.getColumnName(c), back.getColumnName(c));
        EXPECT_EQ(t.getColumnType(c), back.getColumnType(c));
        for (int r = 0; r < t.getRowCount(); ++r)
            EXPECT_EQ(cell(t, r, c), cell(back, r, c)) << "row " << r << " col " << c;
    }
    EXPECT_EQ(1, back.getIncludeCount());
}
