// The CSV reader against arbitrary bytes: both readers, every getter, and a
// save that must read back as the same table.
#include "FuzzFiles.h"
#include "tessel/cfgreader/Csv.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
void readAll(const Tessel::Csv& csv)
{
    static const std::string def = "d";
    for (int r = -1; r <= csv.getRowCount(); ++r)
        for (int c = -1; c <= csv.getColumnCount(); ++c)
        {
            csv.getBool(r, c, false);
            csv.getInt(r, c, 0);
            csv.getInt64(r, c, 0);
            csv.getFloat(r, c, 0);
            csv.getString(r, c, def);
        }
    for (int c = -1; c <= csv.getColumnCount(); ++c)
    {
        csv.getColumnName(c);
        csv.getColumnType(c);
    }
}

bool sameTable(const Tessel::Csv& a, const Tessel::Csv& b)
{
    if (a.getRowCount() != b.getRowCount() || a.getColumnCount() != b.getColumnCount())
        return false;
    for (int c = 0; c < a.getColumnCount(); ++c)
        if (a.getColumnType(c) != b.getColumnType(c))
            return false;
    for (int c = 0;; ++c)
    {
        const char* x = a.getColumnName(c);
        const char* y = b.getColumnName(c);
        if (!x || !y)
        {
            if (x || y)
                return false;
            break;
        }
        if (std::string(x) != y)
            return false;
    }
    static const std::string none;
    for (int r = 0; r < a.getRowCount(); ++r)
        for (int c = 0; c < a.getColumnCount(); ++c)
            if (a.getString(r, c, none) != b.getString(r, c, none))
                return false;
    return true;
}

// Texts no file can carry through this reader: a line end inside a cell, a
// line longer than the reader's piece.
bool representable(const Tessel::Csv& t)
{
    static const std::string none;
    for (int r = 0; r < t.getRowCount(); ++r)
        for (int c = 0; c < t.getColumnCount(); ++c)
        {
            const std::string& s = t.getString(r, c, none);
            if (s.find("\r\n") != std::string::npos || s.size() > 1000)
                return false;
        }
    for (int c = 0; t.getColumnName(c); ++c)
    {
        std::string name = t.getColumnName(c);
        if (name.find("\r\n") != std::string::npos || name.size() > 1000)
            return false;
    }
    return t.getIncludeCount() == 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string path = FuzzFiles::write("table.csv", data, size);
    {
        Tessel::Csv disk(',');
        if (disk.openFile(path.c_str()))
            readAll(disk);
    }
    Tessel::Csv csv(',');
    if (!csv.open(path.c_str()))
        return 0;
    readAll(csv);
    if (!representable(csv))
        return 0;
    // save writes over the table's own file.
    if (!csv.save())
        std::abort();
    Tessel::Csv again(',');
    if (!again.open(path.c_str()) || !sameTable(csv, again))
    {
        // Keep the input that broke the round trip (abort leaves the folder).
        std::string kept = FuzzFiles::write("failed-input.csv", data, size);
        std::fprintf(stderr, "fuzz_csv: save did not read back; input kept in %s\n", kept.c_str());
        std::abort();
    }
    return 0;
}
