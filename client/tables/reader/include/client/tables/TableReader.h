#pragma once
#include "tessel/cfgreader/Csv.h"
#include "tessel/string/String.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// One game data table file opened for reading. Cells with a default of 0, 0.0
// or the empty text unless given; header-name tables resolve their columns
// once per file with matchColumns and then read the rows by column index.
class TableReader
{
public:
    TableReader() : m_csv(',') {}

    // False when the file cannot be found, read or parsed; the caller logs its own line.
    bool open(const char* path) { return path && m_csv.open(path); }

    // The common start of a create(path): a null path logs "<owner>::create
    // fileName NULL", a file that does not open "<owner>::create [<path>]文件打开失败",
    // both at level 5 on the global source with the caller's file and line.
    bool openForCreate(const char* path, const char* owner, const char* file, int line);

    // Opens the path; when it does not open, logs the format (one "%s", the path)
    // at level 5 on the global source with the caller's file and line and, when
    // a report file is given, writes "error:[<path>]打开失败!" into it.
    bool openOrLog(const char* path, const char* format, std::FILE* report, const char* file, int line);

    int rowCount() const { return m_csv.getRowCount(); }
    int columnCount() const { return m_csv.getColumnCount(); }
    const char* columnName(int col) const { return m_csv.getColumnName(col); }

    int getInt(int row, int col, int def = 0) const { return m_csv.getInt(row, col, def); }
    float getFloat(int row, int col, float def = 0.0f) const { return m_csv.getFloat(row, col, def); }
    const std::string& getString(int row, int col) const { return m_csv.getString(row, col, empty()); }

    // For every column of the file, the index in names of the first name its
    // header equals (ASCII letters folded, double-byte characters whole), or -1.
    std::vector<int> matchColumns(const char* const* names, std::size_t count) const;
    template <std::size_t N> std::vector<int> matchColumns(const char* const (&names)[N]) const
    {
        return matchColumns(names, N);
    }

    static const std::string& empty();

private:
    Tessel::Csv m_csv;
};

// A line of a load's report file (when one is given), flushed at once.
void writeReport(std::FILE* report, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Pieces of a multi-value cell (see Tessel::splitString).
std::vector<Tessel::String> splitCell(const std::string& text, const char* separator);
inline std::vector<Tessel::String> splitCell(const Tessel::String& text, const char* separator)
{
    return splitCell(text.str(), separator);
}
inline std::vector<Tessel::String> splitCell(const char* text, const char* separator)
{
    return splitCell(std::string(text ? text : ""), separator);
}
// A piece as C atoi / atof read it: leading blanks and sign, then the leading digits.
int pieceInt(const Tessel::String& piece);
float pieceFloat(const Tessel::String& piece);

#define TABLE_OPEN_OR_LOG(reader, path, format) (reader).openOrLog((path), (format), nullptr, __FILE__, __LINE__)
#define TABLE_OPEN_OR_REPORT(reader, path, format, report) \
    (reader).openOrLog((path), (format), (report), __FILE__, __LINE__)
#define TABLE_OPEN_FOR_CREATE(reader, path, owner) (reader).openForCreate((path), (owner), __FILE__, __LINE__)
