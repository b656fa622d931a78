#pragma once
// A client folder of creature tables written by the test, its map table, and
// the report file the loads write into.
#include "../gametables/TableFixture.h"
#include "FakeTableServices.h"
#include "client/tables/IEntityPropertyCfg.h"
#include "dbcwriter/DbcWriter.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

// Property names of the tests: "等级" is 18, every other name is unknown.
struct FakeProperties : IEntityPropertyCfg
{
    std::int32_t getKeyByName(const char* name) override { return std::string(name) == "等级" ? 18 : -1; }
    Tessel::String getPropertyText(std::int32_t) override { return {}; }
    const std::map<std::int32_t, Tessel::String>& getAllPropertyTexts() override { return texts; }
    std::uint8_t isEditable(std::int32_t) override { return 0; }
    std::map<std::int32_t, Tessel::String> texts;
};

class CreatureFolder : public TableFixture
{
protected:
    std::string root() const { return dir.path.string() + "/"; }
    // A table file below the folder; returns its full path.
    std::string put(const std::string& rel, const std::string& text) { return writeFile(dir.path / rel, text); }

    // Monster.dbc of the given rows (column to cell); cells not given stay null.
    void putMonsters(const std::vector<std::map<int, std::string>>& rows)
    {
        static const std::set<int> kText = {1,  2,  3,  5,  10, 13, 14, 15, 16, 17, 18, 19, 20, 33,
                                            34, 51, 52, 53, 54, 55, 56, 57, 58, 60, 65};
        Korv::DbcWriter dbc;
        for (int c = 0; c < 70; ++c)
            dbc.addField("c" + std::to_string(c), kText.count(c) ? Korv::DbcWriter::String
                                                  : c == 69      ? Korv::DbcWriter::Float
                                                                 : Korv::DbcWriter::Int);
        for (const auto& row : rows)
        {
            const std::size_t r = dbc.addRecord();
            for (const auto& cell : row)
            {
                if (kText.count(cell.first))
                    dbc.setString(r, cell.first, cell.second);
                else if (cell.first == 69)
                    dbc.setFloat(r, cell.first, std::stof(cell.second));
                else
                    dbc.setInt(r, cell.first, std::stoi(cell.second));
            }
        }
        const std::filesystem::path path = dir.path / "GameConfig/csv/Biology/Monster.dbc";
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(dbc.write(path.string()));
    }

    // The report file's lines so far.
    std::string reportText()
    {
        std::fflush(report);
        std::ifstream in(reportPath, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    int reportCount(const std::string& text)
    {
        const std::string all = reportText();
        int n = 0;
        for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1))
            ++n;
        return n;
    }

    void SetUp() override
    {
        reportPath = (dir.path / "report.txt").string();
        report = std::fopen(reportPath.c_str(), "w");
        ASSERT_NE(nullptr, report);
    }
    void TearDown() override { std::fclose(report); }

    std::string reportPath;
    std::FILE* report = nullptr;
};
