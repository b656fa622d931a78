#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Tessel
{
class CStream;
class IResourceInputStream;

// Column type codes of the text and binary tables.
enum TableFieldType
{
    TFT_INT = 1,
    TFT_FLOAT = 3,
    TFT_BOOL = 4,
    TFT_MACRO = 5,
    TFT_INT64 = 132,
    TFT_STRING = 133,
};

// A text data table: a header row of column names, a row of column types, then
// one record per row; quoted fields may span lines, "#define" macros may stand
// for values and "#include" pulls in macro files. Getters never fail: they log
// and return the caller's default.
class Csv
{
public:
    // Longest physical line read in one piece.
    static constexpr int MaxLine = 65535;

    explicit Csv(char separator);
    virtual ~Csv();
    Csv(const Csv&) = delete;
    Csv& operator=(const Csv&) = delete;

    bool open(const char* path, const char* group = "Config");
    bool openFile(const char* path);
    bool load(CStream& stream);
    virtual bool save();
    void clear();

    int getRowCount() const { return static_cast<int>(m_rows.size()); }
    int getColumnCount() const { return static_cast<int>(m_columnTypes.size()); }
    const char* getFileName() const { return m_fileName.c_str(); }

    const char* getColumnName(int col) const;
    int findColumn(const char* name) const;
    bool setColumnName(int col, std::string name);
    int getColumnType(int col) const;
    bool setColumnType(int col, int code);

    bool getBool(int row, int col, bool def) const;
    int getInt(int row, int col, int def) const;
    std::int64_t getInt64(int row, int col, std::int64_t def) const;
    float getFloat(int row, int col, float def) const;
    const std::string& getString(int row, int col, const std::string& def) const;

    bool setBool(int row, int col, bool value);
    bool setInt(int row, int col, int value);
    bool setString(int row, int col, const std::string& value);

    bool addRow();
    bool deleteRow(int row);

    const char* getMacro(const char* name) const;
    int getIncludeCount() const { return static_cast<int>(m_includes.size()); }
    std::string getInclude(int i) const;
    void clearIncludes() { m_includes.clear(); }

private:
    // A row holds one cell per column; an empty string is an empty cell (a
    // stored cell text is never empty).
    using Row = std::vector<std::string>;
    enum class Reader
    {
        Resource,
        Disk,
    };

    bool handleRecord(std::string& record, int lineNo, Reader reader);
    void splitHeader(const std::string& record);
    bool parseFieldType(const std::string& record);
    bool parseRecord(std::string& record);
    void parseField(Row& row, int rowIndex, int col, const char* begin, const char* end);
    bool parseMacro(std::string text);
    bool readMacroFile(const std::string& name, Reader reader);
    bool resolveInclude(const std::string& name, std::string& path) const;
    const std::string* cell(int row, int col) const;
    bool checkIndex(const char* op, int row, int col) const;

    std::vector<Row> m_rows;
    std::vector<std::string> m_columnNames;
    std::vector<std::int32_t> m_columnTypes;
    char m_separator;
    std::map<std::string, std::string> m_macros;
    std::vector<std::string> m_includes;
    std::string m_fileName;
    int m_nonDirective = 0; // records other than directives met by the running load
};
} // namespace Tessel
