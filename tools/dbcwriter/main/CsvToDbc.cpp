// Writes a CSV table (header row, type row, records) as a binary table.
//   dbcwriter <table.csv> <table.dbc> [index column]
// With an index column the records are sorted by it, as the reader's searches need.
#include "dbcwriter/DbcWriter.h"
#include "tessel/cfgreader/Csv.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

namespace
{
Korv::DbcWriter::Type typeOf(int csvType)
{
    switch (csvType)
    {
    case Tessel::TFT_FLOAT:
        return Korv::DbcWriter::Float;
    case Tessel::TFT_BOOL:
        return Korv::DbcWriter::Bool;
    case Tessel::TFT_INT64:
        return Korv::DbcWriter::Int64;
    case Tessel::TFT_STRING:
        return Korv::DbcWriter::String;
    default: // int, and macro columns, whose values are numbers
        return Korv::DbcWriter::Int;
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s <table.csv> <table.dbc> [index column]\n", argv[0]);
        return 2;
    }
    Tessel::Csv csv(',');
    if (!csv.openFile(argv[1]))
    {
        std::fprintf(stderr, "%s: cannot read the table\n", argv[1]);
        return 1;
    }
    const int columns = csv.getColumnCount();
    int index = -1;
    if (argc > 3 && (index = csv.findColumn(argv[3])) < 0)
    {
        std::fprintf(stderr, "%s: no column %s\n", argv[1], argv[3]);
        return 1;
    }

    std::vector<int> order(static_cast<std::size_t>(csv.getRowCount()));
    std::iota(order.begin(), order.end(), 0);
    if (index >= 0)
    {
        Korv::DbcWriter::Type t = typeOf(csv.getColumnType(index));
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            if (t == Korv::DbcWriter::String)
                return csv.getString(a, index, "") < csv.getString(b, index, "");
            if (t == Korv::DbcWriter::Float)
                return csv.getFloat(a, index, 0) < csv.getFloat(b, index, 0);
            return csv.getInt64(a, index, 0) < csv.getInt64(b, index, 0);
        });
    }

    Korv::DbcWriter dbc;
    for (int c = 0; c < columns; ++c)
        dbc.addField(csv.getColumnName(c) ? csv.getColumnName(c) : "", typeOf(csv.getColumnType(c)));
    dbc.setIndexColumn(index);
    for (int row : order)
    {
        std::size_t r = dbc.addRecord();
        for (int c = 0; c < columns; ++c)
        {
            if (csv.getString(row, c, "").empty())
                continue; // stays null
            switch (typeOf(csv.getColumnType(c)))
            {
            case Korv::DbcWriter::Float:
                dbc.setFloat(r, c, csv.getFloat(row, c, 0));
                break;
            case Korv::DbcWriter::Bool:
                dbc.setBool(r, c, csv.getBool(row, c, false));
                break;
            case Korv::DbcWriter::Int64:
                dbc.setInt64(r, c, csv.getInt64(row, c, 0));
                break;
            case Korv::DbcWriter::String:
                dbc.setString(r, c, csv.getString(row, c, ""));
                break;
            default:
                dbc.setInt(r, c, csv.getInt(row, c, 0));
                break;
            }
        }
    }
    std::string error;
    if (!dbc.write(argv[2], &error))
    {
        std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
        return 1;
    }
    return 0;
}
