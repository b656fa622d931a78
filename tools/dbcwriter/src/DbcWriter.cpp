#include "dbcwriter/DbcWriter.h"

#include <cstring>
#include <fstream>
#include <limits>

namespace Korv
{
namespace
{
unsigned naturalSize(DbcWriter::Type type)
{
    switch (type)
    {
    case DbcWriter::Bool:
        return 1;
    case DbcWriter::Int64:
        return 8;
    default:
        return 4;
    }
}

template <class T> void put(std::vector<std::uint8_t>& out, std::size_t at, T value)
{
    std::memcpy(out.data() + at, &value, sizeof(T));
}

template <class T> void append(std::vector<std::uint8_t>& out, T value)
{
    out.resize(out.size() + sizeof(T));
    put(out, out.size() - sizeof(T), value);
}

// Texts of the string block, each stored once; offset 0 is the null text.
class StringBlock
{
public:
    StringBlock() : m_bytes(1, 0) {}
    std::uint32_t add(const std::string& s)
    {
        auto it = m_offsets.find(s);
        if (it != m_offsets.end())
            return it->second;
        std::uint32_t at = static_cast<std::uint32_t>(m_bytes.size());
        m_bytes.insert(m_bytes.end(), s.begin(), s.end());
        m_bytes.push_back(0);
        m_offsets.emplace(s, at);
        return at;
    }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
    std::map<std::string, std::uint32_t> m_offsets;
};
} // namespace

int DbcWriter::addField(const std::string& name, Type type, std::uint8_t width, bool valueTable)
{
    m_fields.push_back(Field{name, type, width, valueTable && type != Bool});
    for (auto& r : m_records)
        r.emplace_back();
    return static_cast<int>(m_fields.size() - 1);
}

std::size_t DbcWriter::addRecord()
{
    m_records.emplace_back(m_fields.size());
    return m_records.size() - 1;
}

DbcWriter::Cell& DbcWriter::cell(std::size_t record, int field)
{
    return m_records.at(record).at(static_cast<std::size_t>(field));
}

void DbcWriter::setInt(std::size_t record, int field, std::int32_t value)
{
    Cell& c = cell(record, field);
    c.null = false;
    c.bits = static_cast<std::uint32_t>(value);
}

void DbcWriter::setFloat(std::size_t record, int field, float value)
{
    Cell& c = cell(record, field);
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    c.null = false;
    c.bits = bits;
}

void DbcWriter::setBool(std::size_t record, int field, bool value)
{
    Cell& c = cell(record, field);
    c.null = false;
    c.bits = value ? 1 : 0;
}

void DbcWriter::setInt64(std::size_t record, int field, std::int64_t value)
{
    Cell& c = cell(record, field);
    c.null = false;
    c.bits = static_cast<std::uint64_t>(value);
}

void DbcWriter::setString(std::size_t record, int field, const std::string& value)
{
    Cell& c = cell(record, field);
    c.null = false;
    c.text = value;
}

void DbcWriter::setNull(std::size_t record, int field)
{
    cell(record, field) = Cell();
}

std::vector<std::uint8_t> DbcWriter::build(std::string* error) const
{
    auto fail = [error](const std::string& why) {
        if (error)
            *error = why;
        return std::vector<std::uint8_t>();
    };
    StringBlock strings;
    std::vector<std::uint32_t> nameOffsets, fieldOffsets;
    std::uint32_t packed = 0;
    for (const Field& f : m_fields)
    {
        nameOffsets.push_back(strings.add(f.name));
        fieldOffsets.push_back(packed);
        packed += f.width ? f.width : naturalSize(f.type);
    }
    std::uint32_t recordSize = m_recordSize ? m_recordSize : packed;
    if (recordSize < packed)
        return fail("record size below the fields' sum");

    // Value tables: one per value-table field, its distinct values in order met.
    std::vector<std::vector<std::uint64_t>> tables;
    std::vector<int> tableOf(m_fields.size(), -1);
    std::vector<std::vector<std::uint32_t>> indexes(m_records.size(), std::vector<std::uint32_t>(m_fields.size(), 0));
    for (std::size_t f = 0; f < m_fields.size(); ++f)
    {
        const Field& field = m_fields[f];
        if (!field.valueTable)
            continue;
        if (field.width != 1 && field.width != 2)
            return fail("value-table field '" + field.name + "' needs width 1 or 2");
        tableOf[f] = static_cast<int>(tables.size());
        tables.emplace_back();
        std::map<std::uint64_t, std::uint32_t> seen;
        for (std::size_t r = 0; r < m_records.size(); ++r)
        {
            const Cell& c = m_records[r][f];
            std::uint64_t v = c.bits;
            if (field.type == String)
                v = c.null ? 0x7FFFFFFF : strings.add(c.text);
            else if (c.null)
                v = field.type == Int64 ? std::numeric_limits<std::int64_t>::max()
                                        : (field.type == Float ? 0x7F7FFFFFu : 0x7FFFFFFFu);
            auto it = seen.find(v);
            if (it == seen.end())
            {
                it = seen.emplace(v, static_cast<std::uint32_t>(tables.back().size())).first;
                tables.back().push_back(v);
            }
            indexes[r][f] = it->second;
        }
        if (tables.back().size() > (field.width == 1 ? 256u : 65536u))
            return fail("too many distinct values for field '" + field.name + "'");
    }
    if (!tables.empty() && m_version < 2)
        return fail("value tables need version 2");

    std::vector<std::uint8_t> records(std::size_t(recordSize) * m_records.size(), 0);
    for (std::size_t r = 0; r < m_records.size(); ++r)
        for (std::size_t f = 0; f < m_fields.size(); ++f)
        {
            const Field& field = m_fields[f];
            const Cell& c = m_records[r][f];
            std::size_t at = r * recordSize + fieldOffsets[f];
            unsigned width = field.width ? field.width : naturalSize(field.type);
            if (field.valueTable)
            {
                if (width == 1)
                    put<std::uint8_t>(records, at, static_cast<std::uint8_t>(indexes[r][f]));
                else
                    put<std::uint16_t>(records, at, static_cast<std::uint16_t>(indexes[r][f]));
                continue;
            }
            switch (field.type)
            {
            case Int:
                if (width == 1)
                    put<std::int8_t>(records, at, c.null ? 127 : static_cast<std::int8_t>(c.bits));
                else if (width == 2)
                    put<std::int16_t>(records, at, c.null ? 32767 : static_cast<std::int16_t>(c.bits));
                else if (width == 4)
                    put<std::uint32_t>(records, at, c.null ? 0x7FFFFFFFu : static_cast<std::uint32_t>(c.bits));
                break;
            case Float:
                put<std::uint32_t>(records, at, c.null ? 0x7F7FFFFFu : static_cast<std::uint32_t>(c.bits));
                break;
            case Bool:
                put<std::uint8_t>(records, at, c.null ? 255 : static_cast<std::uint8_t>(c.bits));
                break;
            case Int64:
                put<std::uint64_t>(records, at, c.null ? 0x7FFFFFFFFFFFFFFFull : c.bits);
                break;
            case String:
                put<std::uint32_t>(records, at, c.null ? 0u : strings.add(c.text));
                break;
            }
        }

    std::vector<std::uint8_t> valueSection;
    if (m_version > 1)
    {
        append<std::uint32_t>(valueSection, static_cast<std::uint32_t>(tables.size()));
        std::uint32_t offset = 0;
        for (std::size_t t = 0; t < tables.size(); ++t)
        {
            append<std::uint32_t>(valueSection, static_cast<std::uint32_t>(tables[t].size()));
            append<std::uint32_t>(valueSection, offset);
            std::size_t f = 0;
            while (tableOf[f] != static_cast<int>(t))
                ++f;
            offset += static_cast<std::uint32_t>(tables[t].size()) * (m_fields[f].type == Int64 ? 8u : 4u);
        }
        for (std::size_t t = 0; t < tables.size(); ++t)
        {
            std::size_t f = 0;
            while (tableOf[f] != static_cast<int>(t))
                ++f;
            for (std::uint64_t v : tables[t])
            {
                if (m_fields[f].type == Int64)
                    append<std::uint64_t>(valueSection, v);
                else
                    append<std::uint32_t>(valueSection, static_cast<std::uint32_t>(v));
            }
        }
    }

    std::vector<std::uint8_t> out;
    out.insert(out.end(), {'T', 'D', 'B', 'C'});
    append<std::uint32_t>(out, m_version);
    append<std::uint32_t>(out, static_cast<std::uint32_t>(m_records.size()));
    append<std::uint32_t>(out, static_cast<std::uint32_t>(m_fields.size()));
    append<std::uint32_t>(out, recordSize);
    append<std::uint32_t>(out, static_cast<std::uint32_t>(valueSection.size()));
    append<std::int32_t>(out, m_indexColumn);
    append<std::uint32_t>(out, static_cast<std::uint32_t>(strings.bytes().size()));
    for (std::size_t f = 0; f < m_fields.size(); ++f)
    {
        append<std::uint32_t>(out, nameOffsets[f]);
        append<std::uint8_t>(out, static_cast<std::uint8_t>(m_fields[f].type | (m_fields[f].valueTable ? 0x40 : 0)));
        append<std::uint8_t>(out, m_fields[f].width);
        append<std::uint16_t>(out, static_cast<std::uint16_t>(tableOf[f] < 0 ? 0 : tableOf[f]));
    }
    out.insert(out.end(), records.begin(), records.end());
    out.insert(out.end(), strings.bytes().begin(), strings.bytes().end());
    out.insert(out.end(), valueSection.begin(), valueSection.end());
    return out;
}

bool DbcWriter::write(const std::string& path, std::string* error) const
{
    std::string why;
    std::vector<std::uint8_t> bytes = build(&why);
    if (bytes.empty())
    {
        if (error)
            *error = why;
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
    {
        if (error)
            *error = "cannot write " + path;
        return false;
    }
    return true;
}
} // namespace Korv
