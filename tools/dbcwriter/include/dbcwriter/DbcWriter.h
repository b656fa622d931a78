#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Korv
{
// Builds binary tables (".dbc", "TDBC" files) as the base library reads them:
// fields of the table type codes (1 int, 3 float, 4 bool, 132 int64,
// 133 string), optionally through value tables, fixed-size records, a string
// block. Cells start as their type's null marker.
class DbcWriter
{
public:
    enum Type : std::uint8_t
    {
        Int = 1,
        Float = 3,
        Bool = 4,
        Int64 = 132,
        String = 133,
    };

    // width 0: the type's natural size. A value-table field keeps its distinct
    // values in a table of its own and stores an index of width 1 or 2.
    int addField(const std::string& name, Type type, std::uint8_t width = 0, bool valueTable = false);
    void setIndexColumn(int field) { m_indexColumn = field; }
    void setVersion(std::uint32_t version) { m_version = version; }
    // Bytes from one record to the next; 0 (the default) packs the fields.
    void setRecordSize(std::uint32_t size) { m_recordSize = size; }

    std::size_t addRecord();
    void setInt(std::size_t record, int field, std::int32_t value);
    void setFloat(std::size_t record, int field, float value);
    void setBool(std::size_t record, int field, bool value);
    void setInt64(std::size_t record, int field, std::int64_t value);
    void setString(std::size_t record, int field, const std::string& value);
    void setNull(std::size_t record, int field);

    std::size_t fieldCount() const { return m_fields.size(); }
    std::size_t recordCount() const { return m_records.size(); }

    // The whole file; empty (with *error set) when the table cannot be written.
    std::vector<std::uint8_t> build(std::string* error = nullptr) const;
    bool write(const std::string& path, std::string* error = nullptr) const;

private:
    struct Field
    {
        std::string name;
        Type type;
        std::uint8_t width;
        bool valueTable;
    };
    // A cell: the raw 64 bits of its value, or null; strings keep their text.
    struct Cell
    {
        bool null = true;
        std::uint64_t bits = 0;
        std::string text;
    };

    Cell& cell(std::size_t record, int field);

    std::vector<Field> m_fields;
    std::vector<std::vector<Cell>> m_records;
    int m_indexColumn = -1;
    std::uint32_t m_version = 2;
    std::uint32_t m_recordSize = 0;
};
} // namespace Korv
