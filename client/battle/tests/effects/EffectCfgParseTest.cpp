#include "../../../../tessel/tests/support/TableTestSupport.h"
#include "../../src/EffectCfgTable.h"
#include "client/battle/EffectCfgParse.h"
#include "client/battle/EffectCfgRecord.h"
#include "KorvTestPath.h"
#include "tessel/log/LogSource.h"
#include "tessel/string/StringUtil.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace
{
std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        cells.push_back(line.substr(start, tab - start));
    cells.push_back(line.substr(start));
    return cells;
}

std::string joined(const std::vector<float>& params)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < params.size(); ++i)
        out << (i ? "," : "") << params[i];
    return out.str();
}

std::string filled(std::string format, const std::string& definition)
{
    std::size_t at = format.find("%s");
    if (at != std::string::npos)
        format.replace(at, 2, definition);
    return format;
}
} // namespace

// Every case of the GBK case file: result, type, parameters, text and the one report line.
TEST(EffectCfgParse, CaseFile)
{
    std::ifstream in(KORV_EFFECT_CASES, std::ios::binary);
    ASSERT_TRUE(in) << KORV_EFFECT_CASES;
    LogCapture log;
    std::string line;
    int cases = 0;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> c = splitTabs(line);
        ASSERT_EQ(c.size(), 6u) << line;
        const std::string shown = Tessel::StringUtil::gbkToUtf8(c[0]);
        log.clear();
        EffectCfgRecord record;
        bool accepted = EffectCfgParse::parse(c[0].c_str(), record);
        EXPECT_EQ(accepted, c[1] == "1") << shown;
        EXPECT_EQ(record.type, std::stoi(c[2])) << shown;
        EXPECT_EQ(joined(record.params), c[3]) << shown;
        EXPECT_EQ(record.text.str(), c[4]) << shown;
        if (c[5].empty())
            EXPECT_EQ(log.total(), 0) << shown;
        else
        {
            EXPECT_EQ(log.total(), 1) << shown;
            std::string expected = filled(c[5], c[0]);
            EXPECT_EQ(log.count(expected), 1) << shown << " wants " << Tessel::StringUtil::gbkToUtf8(expected);
            EXPECT_EQ(log.logger.lines.empty() ? -1 : log.logger.lines[0].first, Tessel::LOG_E) << shown;
        }
        ++cases;
    }
    EXPECT_GT(cases, 100);
}

// A report is cut at 2047 bytes, whatever the definition's length.
TEST(EffectCfgParse, LongDefinitionReportIsCut)
{
    LogCapture log;
    EffectCfgRecord record;
    std::string definition = "x" + std::string(5000, 'y');
    EXPECT_FALSE(EffectCfgParse::parse(definition.c_str(), record));
    ASSERT_EQ(log.total(), 1);
    EXPECT_LT(log.logger.lines[0].second.size(), 2047u + 200u);
    EXPECT_EQ(log.count(std::string(1500, 'y')), 1);
}

// The vocabulary: 360 names, unique without ASCII case, and the type numbers 3..403 less seven.
TEST(EffectCfgParse, VocabularyNamesAndTypes)
{
    const auto& rows = EffectCfgTable::rows();
    EXPECT_EQ(rows.size(), 360u);
    std::set<int> types;
    for (std::size_t a = 0; a < rows.size(); ++a)
    {
        for (std::size_t b = a + 1; b < rows.size(); ++b)
            EXPECT_NE(Tessel::StringUtil::compareNoCase(rows[a].name, rows[b].name), 0)
                << Tessel::StringUtil::gbkToUtf8(rows[a].name);
        EXPECT_EQ(EffectCfgTable::find(rows[a].name), &rows[a]);
        for (int type : EffectCfgTable::typesOf(rows[a]))
            types.insert(type);
    }
    std::set<int> expected;
    for (int type = 3; type <= 403; ++type)
        if (type != 60 && type != 102 && type != 194 && type != 215 && type != 216 && type != 230 && type != 263)
            expected.insert(type);
    EXPECT_EQ(types, expected);
}

TEST(EffectCfgParse, ScreenDirections)
{
    const std::pair<const char*, int> cases[] = {{"左", 0}, {"左下", 1}, {"右上", 5}, {"左上", 7},
                                                 {"东", 100}, {"正西", 100}, {"", 100}};
    for (const auto& c : cases)
        EXPECT_EQ(EffectCfgParse::parseDirection(c.first), c.second) << Tessel::StringUtil::gbkToUtf8(c.first);
}

// Through the interface the tables hold.
TEST(EffectCfgParse, InterfaceParses)
{
    EffectCfgParse parser;
    IEffectCfgParse& parse = parser;
    EffectCfgRecord record;
    ASSERT_TRUE(parse.parseEffectCfg("传送个人#1#12#30#40#正东#强制传送", record));
    EXPECT_EQ(record.type, 163);
    EXPECT_EQ(record.params, (std::vector<float>{1, 12, 30, 40, 4, 1}));
}
