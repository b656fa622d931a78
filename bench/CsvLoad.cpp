// Loading a 10,000-row, 20-column CSV table and reading every cell, beside a
// plain split-at-line-feeds-and-commas parse of the same bytes.
#include "tessel/cfgreader/Csv.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
const int Rows = 10000;
const int Columns = 20;

// Column kinds, repeating: int, float, string, int, int.
int kindOf(int col)
{
    static const int kinds[] = {0, 1, 2, 0, 0};
    return kinds[col % 5];
}

struct Table
{
    std::string path;
    std::size_t bytes = 0;
    Table()
    {
        path = (std::filesystem::temp_directory_path() / ("korv-bench-" + std::to_string(::getpid()) + ".csv"))
                   .string();
        std::string text;
        for (int c = 0; c < Columns; ++c)
            text += (c ? ",col" : "col") + std::to_string(c);
        text += "\r\n";
        static const char* typeNames[] = {"int", "float", "string"};
        for (int c = 0; c < Columns; ++c)
            text += std::string(c ? "," : "") + typeNames[kindOf(c)];
        text += "\r\n";
        for (int r = 0; r < Rows; ++r)
        {
            for (int c = 0; c < Columns; ++c)
            {
                if (c)
                    text += ',';
                switch (kindOf(c))
                {
                case 0:
                    text += std::to_string(r * 31 + c);
                    break;
                case 1:
                    text += std::to_string(r) + "." + std::to_string(c);
                    break;
                default:
                    text += "name_" + std::to_string(r) + "_" + std::to_string(c);
                    break;
                }
            }
            text += "\r\n";
        }
        std::ofstream(path, std::ios::binary) << text;
        bytes = text.size();
    }
    ~Table() { std::remove(path.c_str()); }
};

const Table& table()
{
    static Table t;
    return t;
}

void CsvOpenAndReadEveryCell(benchmark::State& state)
{
    const Table& t = table();
    const std::string empty;
    for (auto _ : state)
    {
        Tessel::Csv csv(',');
        if (!csv.open(t.path.c_str()))
            state.SkipWithError("open failed");
        long long sum = 0;
        for (int r = 0; r < csv.getRowCount(); ++r)
            for (int c = 0; c < csv.getColumnCount(); ++c)
            {
                switch (kindOf(c))
                {
                case 0:
                    sum += csv.getInt(r, c, 0);
                    break;
                case 1:
                    sum += static_cast<long long>(csv.getFloat(r, c, 0));
                    break;
                default:
                    sum += static_cast<long long>(csv.getString(r, c, empty).size());
                    break;
                }
            }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.bytes));
}

void PlainSplitAndReadEveryCell(benchmark::State& state)
{
    const Table& t = table();
    for (auto _ : state)
    {
        std::ifstream in(t.path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::vector<std::string>> rows;
        std::size_t start = 0;
        while (start < text.size())
        {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            std::size_t lineEnd = end > start && text[end - 1] == '\r' ? end - 1 : end;
            std::vector<std::string> cells;
            cells.reserve(Columns);
            std::size_t cell = start;
            for (std::size_t i = start; i <= lineEnd; ++i)
                if (i == lineEnd || text[i] == ',')
                {
                    cells.emplace_back(text, cell, i - cell);
                    cell = i + 1;
                }
            rows.push_back(std::move(cells));
            start = end + 1;
        }
        long long sum = 0;
        for (std::size_t r = 2; r < rows.size(); ++r)
            for (int c = 0; c < Columns; ++c)
            {
                const std::string& s = rows[r][static_cast<std::size_t>(c)];
                switch (kindOf(c))
                {
                case 0:
                    sum += std::strtol(s.c_str(), nullptr, 0);
                    break;
                case 1:
                    sum += static_cast<long long>(std::strtof(s.c_str(), nullptr));
                    break;
                default:
                    sum += static_cast<long long>(s.size());
                    break;
                }
            }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.bytes));
}
} // namespace

BENCHMARK(CsvOpenAndReadEveryCell)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSplitAndReadEveryCell)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
