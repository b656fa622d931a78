#include "tessel/cfgreader/Csv.h"

#include "tessel/filestream/CFileStream.h"
#include "tessel/filestream/NativePath.h"
#include "tessel/filestream/ResourceInputStream.h"
#include "tessel/log/LogMacros.h"
#include "tessel/string/StringUtil.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <strings.h>

#define CSV_LOG(level, ...) TESSEL_LOG(::Tessel::FclLogSource::instance(), (level), __VA_ARGS__)

namespace Tessel
{
namespace
{
const char* const RecordBlanks = " \t\r\n";

struct TypeName
{
    int code;
    const char* name;
};
const TypeName TypeNames[] = {
    {TFT_BOOL, "bool"}, {TFT_INT, "int"},       {TFT_INT64, "int64"},
    {TFT_FLOAT, "float"}, {TFT_STRING, "string"}, {TFT_MACRO, "macro"},
};

const char* typeNameOf(int code)
{
    for (const TypeName& t : TypeNames)
        if (t.code == code)
            return t.name;
    return "";
}

bool isOneOf(char c, const char* set)
{
    return c != '\0' && std::strchr(set, c) != nullptr;
}

void trimRange(const char*& b, const char*& e, const char* set)
{
    while (b < e && isOneOf(*b, set))
        ++b;
    while (e > b && isOneOf(e[-1], set))
        --e;
}

void trim(std::string& s, const char* set)
{
    std::size_t end = s.size();
    while (end > 0 && isOneOf(s[end - 1], set))
        --end;
    std::size_t start = 0;
    while (start < end && isOneOf(s[start], set))
        ++start;
    s.erase(end);
    s.erase(0, start);
}

int countQuotes(const char* p, std::size_t n)
{
    int q = 0;
    for (std::size_t i = 0; i < n; ++i)
        q += p[i] == '"';
    return q;
}

// Turns each pair of double quotes into one; false on a lone quote.
bool undoubleQuotes(const char* b, const char* e, std::string& out)
{
    out.clear();
    out.reserve(static_cast<std::size_t>(e - b));
    for (const char* p = b; p < e; ++p)
    {
        if (*p == '"')
        {
            if (p + 1 >= e || p[1] != '"')
                return false;
            ++p;
        }
        out.push_back(*p);
    }
    return true;
}

// Text the reader gives back unchanged only inside double quotes.
bool needsQuotes(const std::string& s, bool firstInLine)
{
    if (s.find_first_of(",\"\r\n") != std::string::npos)
        return true;
    if (isOneOf(s.front(), RecordBlanks) || isOneOf(s.back(), RecordBlanks))
        return true;
    return firstInLine && s.front() == '#';
}

void writeText(std::string& out, const std::string& s, bool firstInLine)
{
    if (!needsQuotes(s, firstInLine))
    {
        out += s;
        return;
    }
    out += '"';
    for (char c : s)
    {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// Hands out the non-empty lines of a stream; false at its end.
class LineSource
{
public:
    virtual ~LineSource() = default;
    virtual bool next(std::string& line) = 0;
    virtual bool failed() const { return false; }
};

class ResourceLines : public LineSource
{
public:
    explicit ResourceLines(IResourceInputStream& s) : m_stream(s), m_buffer(new char[Csv::MaxLine + 1]) {}
    bool next(std::string& line) override
    {
        while (!m_stream.eof())
        {
            std::size_t before = m_stream.tell();
            std::size_t n = m_stream.readLine(m_buffer.get(), Csv::MaxLine, "\n");
            if (n > 0)
            {
                line.assign(m_buffer.get(), n);
                return true;
            }
            if (m_stream.tell() == before)
                return false; // a stream that stops moving has ended
        }
        return false;
    }

private:
    IResourceInputStream& m_stream;
    std::unique_ptr<char[]> m_buffer;
};

// Lines as the runtime's line read gives them, without their line end.
class DiskLines : public LineSource
{
public:
    explicit DiskLines(CStream& s) : m_stream(s), m_buffer(new char[Csv::MaxLine + 1]) {}
    bool next(std::string& line) override
    {
        int n = m_stream.gets(m_buffer.get(), Csv::MaxLine + 1);
        if (n <= 0)
        {
            m_failed = !m_stream.eof();
            return false;
        }
        std::size_t len = static_cast<std::size_t>(n);
        if (m_buffer[len - 1] == '\n')
        {
            --len;
            if (len > 0 && m_buffer[len - 1] == '\r')
                --len;
        }
        line.assign(m_buffer.get(), len);
        return true;
    }
    bool failed() const override { return m_failed; }

private:
    CStream& m_stream;
    std::unique_ptr<char[]> m_buffer;
    bool m_failed = false;
};

// Macro files: only lines starting with "#define" (as written) count.
template <class F> void readDefines(LineSource& lines, F define)
{
    std::string line;
    while (lines.next(line))
    {
        trim(line, "\r\n\t ");
        if (line.compare(0, 7, "#define") == 0)
            define(line.substr(7));
    }
}
} // namespace

Csv::Csv(char separator) : m_separator(separator) {}

Csv::~Csv() = default;

void Csv::clear()
{
    m_rows.clear();
    m_columnNames.clear();
    m_columnTypes.clear();
    m_macros.clear();
    m_includes.clear();
    m_fileName.clear();
}

bool Csv::open(const char* path, const char* group)
{
    std::unique_ptr<IResourceInputStream> stream(ResourceInputStream::open(path, group ? group : "Config"));
    if (!stream)
        return false;
    m_fileName = path;
    CSV_LOG(LOG_W, "Csv::open(\"%s\")\n", path);

    ResourceLines lines(*stream);
    m_nonDirective = 0;
    int delivered = 0;
    std::string record, more;
    while (lines.next(record))
    {
        int lineNo = ++delivered;
        int quotes = countQuotes(record.data(), record.size());
        while (quotes % 2 != 0)
        {
            if (!lines.next(more))
            {
                CSV_LOG(LOG_E, "[Csv::open]%s(%d):行\"不配对!\n", m_fileName.c_str(), lineNo);
                return false;
            }
            ++delivered;
            record += '\n';
            record += more;
            quotes += countQuotes(more.data(), more.size());
        }
        if (!handleRecord(record, lineNo, Reader::Resource))
            return false;
    }
    return true;
}

bool Csv::openFile(const char* path)
{
    m_fileName = path ? path : "";
    CFileStream stream(path);
    return load(stream);
}

bool Csv::load(CStream& stream)
{
    bool opened = false;
    if (!stream.isOpen())
    {
        if (!stream.open("r"))
            return false;
        opened = true;
    }
    const char* path = *stream.getPath();
    m_fileName = path ? path : "";

    DiskLines lines(stream);
    m_nonDirective = 0;
    bool ok = true;
    std::string record, more;
    while (ok && lines.next(record))
    {
        int quotes = countQuotes(record.data(), record.size());
        while (quotes % 2 != 0)
        {
            if (!lines.next(more))
            {
                CSV_LOG(LOG_E, "Csv::open(), csv file format ERROR, quote count is odd!\n");
                ok = false;
                break;
            }
            record += '\n';
            record += more;
            quotes += countQuotes(more.data(), more.size());
        }
        if (ok)
            ok = handleRecord(record, 0, Reader::Disk);
    }
    if (ok && lines.failed())
        ok = false;
    if (opened)
        stream.close();
    return ok;
}

bool Csv::handleRecord(std::string& record, int lineNo, Reader reader)
{
    trim(record, RecordBlanks);
    if (record.empty())
        return true;
    if (record[0] == '#')
    {
        if (record.size() >= 7 && strncasecmp(record.c_str() + 1, "define", 6) == 0)
            parseMacro(record.substr(7));
        else if (record.size() >= 8 && strncasecmp(record.c_str() + 1, "include", 7) == 0)
        {
            std::string name = record.substr(8);
            const char set[] = {' ', '\t', m_separator, '\0'};
            trim(name, set);
            readMacroFile(name, reader);
        }
        return true;
    }
    switch (m_nonDirective++)
    {
    case 0:
        if (!m_columnNames.empty())
        {
            if (reader == Reader::Resource)
                CSV_LOG(LOG_E, "[Csv::open]%s(%d):字段描述已经存在!\n", m_fileName.c_str(), lineNo);
            else
                CSV_LOG(LOG_E, "Csv::open(), the field description had been parse, maybe '#include' TESSELERROR!\n");
            return false;
        }
        splitHeader(record);
        return true;
    case 1:
        if (!m_columnTypes.empty())
        {
            if (reader == Reader::Resource)
                CSV_LOG(LOG_E, "[Csv::open]%s(%d):字段类型定义已经存在!\n", m_fileName.c_str(), lineNo);
            else
                CSV_LOG(LOG_E, "Csv::open(), the field type had been parse, maybe '#include' TESSELERROR!\n");
            return false;
        }
        return parseFieldType(record);
    default:
        return parseRecord(record);
    }
}

// Names are cut at separators outside quotes; a name written inside double
// quotes (as save writes one holding a separator or a quote) is unquoted.
void Csv::splitHeader(const std::string& record)
{
    int quotes = 0;
    std::size_t start = 0;
    std::string unquoted;
    for (std::size_t i = 0; i <= record.size(); ++i)
    {
        bool end = i == record.size();
        if (!end && record[i] == '"')
            ++quotes;
        if (!end && (record[i] != m_separator || quotes % 2 != 0))
            continue;
        const char* b = record.data() + start;
        const char* e = record.data() + i;
        if (e - b >= 2 && *b == '"' && e[-1] == '"' && undoubleQuotes(b + 1, e - 1, unquoted))
            m_columnNames.push_back(unquoted);
        else
            m_columnNames.emplace_back(b, e);
        start = i + 1;
    }
}

bool Csv::parseFieldType(const std::string& record)
{
    std::size_t start = 0;
    for (;;)
    {
        std::size_t end = record.find(m_separator, start);
        std::string piece = record.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int code = 0;
        for (const TypeName& t : TypeNames)
            if (strcasecmp(piece.c_str(), t.name) == 0)
                code = t.code;
        if (code == 0)
        {
            CSV_LOG(LOG_E, "[Csv::parseFieldType]%s:不存在数据类型%s\n", m_fileName.c_str(), piece.c_str());
            return false;
        }
        m_columnTypes.push_back(code);
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

bool Csv::parseRecord(std::string& record)
{
    std::size_t len = record.size();
    while (len > 0 && isOneOf(record[len - 1], ", \t\r\n"))
        --len;
    if (len == 0)
        return true;

    const int n = getColumnCount();
    const int rowIndex = getRowCount();
    Row row(static_cast<std::size_t>(n));
    const char* text = record.data();
    int quotes = 0;
    int produced = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < len; ++i)
    {
        char c = text[i];
        if (c == '"')
            ++quotes;
        else if (c == m_separator && quotes % 2 == 0)
        {
            if (produced < n)
                parseField(row, rowIndex, produced++, text + start, text + i);
            else
                CSV_LOG(LOG_W, "[Csv::parseRecord]%s:格式错误，字段太多。\n", m_fileName.c_str());
            start = i + 1;
        }
    }
    if (quotes % 2 == 0 && produced < n)
        parseField(row, rowIndex, produced, text + start, text + len);
    m_rows.push_back(std::move(row));
    return true;
}

void Csv::parseField(Row& row, int rowIndex, int col, const char* b, const char* e)
{
    trimRange(b, e, " \r\n\t");
    if (b < e && *b == '"')
    {
        if (e[-1] != '"')
        {
            CSV_LOG(LOG_E, "Csv::parseField[row:%d][col:%d][\"%s\"]:format error!字段前后的引号不匹配.\n", rowIndex,
                    col, std::string(b, e).c_str());
            return;
        }
        ++b;
        if (b < e)
            --e;
    }
    std::string value;
    if (std::memchr(b, '"', static_cast<std::size_t>(e - b)))
    {
        if (!undoubleQuotes(b, e, value))
        {
            CSV_LOG(LOG_E, "Csv::parseField[row:%d][col:%d]: format error!字段中间的引号必需是连续两个.\n", rowIndex,
                    col);
            return;
        }
    }
    else
        value.assign(b, e);
    if (value.empty())
        return;

    int type = m_columnTypes[static_cast<std::size_t>(col)];
    bool numeric = type == TFT_INT || type == TFT_FLOAT || type == TFT_BOOL || type == TFT_INT64;
    if ((numeric && !isOneOf(value[0], "+-0.123456789")) || type == TFT_MACRO)
    {
        auto it = m_macros.find(value);
        if (it != m_macros.end())
            value = it->second;
        else if (numeric)
            CSV_LOG(LOG_E, "%s: 数值字段宏引用[%s]没有定义，该宏在第%d条记录的%d列被引用.\n", m_fileName.c_str(),
                    value.c_str(), rowIndex, col);
        else
            CSV_LOG(LOG_E, "%s: 宏[%s]没有定义，该宏在第%d条记录的%d列被引用.\n", m_fileName.c_str(), value.c_str(),
                    rowIndex, col);
    }
    row[static_cast<std::size_t>(col)] = std::move(value);
}

bool Csv::parseMacro(std::string text)
{
    const char set[] = {' ', '\t', m_separator, '\0'};
    trim(text, set);
    std::size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0)
    {
        CSV_LOG(LOG_E, "[Csv::parseMacro]%s:宏定义错误'#define %s'\n", m_fileName.c_str(), text.c_str());
        return false;
    }
    std::string name = text.substr(0, eq);
    std::string value = text.substr(eq + 1);
    trim(name, " \t");
    trim(value, " \t");
    if (!m_macros.emplace(name, value).second)
        CSV_LOG(LOG_W, "[Csv::parseMacro]%s:宏[%s]重复定义!\n", m_fileName.c_str(), name.c_str());
    return true;
}

// Macro files are named relative to the client folder and may not leave it:
// a table's text must not reach files elsewhere on the machine.
bool Csv::resolveInclude(const std::string& name, std::string& path) const
{
    std::string n = toNativePath(name.c_str());
    if (n.empty() || n[0] == '/' || (n.size() >= 2 && n[1] == ':'))
        return false;
    std::size_t start = 0;
    while (start <= n.size())
    {
        std::size_t end = n.find('/', start);
        if (end == std::string::npos)
            end = n.size();
        if (n.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    // Names are written relative to the client folder, the process's working folder.
    path = n;
    return true;
}

bool Csv::readMacroFile(const std::string& name, Reader reader)
{
    m_includes.push_back(name);
    std::string path;
    if (!resolveInclude(name, path))
    {
        CSV_LOG(LOG_E, "%s:#include文件(%s)不是客户端目录内的相对路径,不读取.\n", m_fileName.c_str(), name.c_str());
        return false;
    }
    auto define = [this](const std::string& line) { parseMacro(line); };
    if (reader == Reader::Resource)
    {
        std::unique_ptr<IResourceInputStream> stream(ResourceInputStream::open(path.c_str(), "Config"));
        if (!stream)
        {
            CSV_LOG(LOG_E, "%s:读取DEF文件错误(%s).\n", m_fileName.c_str(), name.c_str());
            return false;
        }
        ResourceLines lines(*stream);
        readDefines(lines, define);
        return true;
    }
    CFileStream file(path.c_str());
    if (!file.open("rb"))
        return false;
    DiskLines lines(file);
    readDefines(lines, define);
    return true;
}

const char* Csv::getColumnName(int col) const
{
    if (col < 0 || col >= static_cast<int>(m_columnNames.size()))
        return nullptr;
    return m_columnNames[static_cast<std::size_t>(col)].c_str();
}

int Csv::findColumn(const char* name) const
{
    for (std::size_t i = 0; i < m_columnNames.size(); ++i)
        if (StringUtil::compareNoCase(m_columnNames[i].c_str(), name) == 0)
            return static_cast<int>(i);
    return -1;
}

bool Csv::setColumnName(int col, std::string name)
{
    if (col < 0 || col >= static_cast<int>(m_columnNames.size()))
        return false;
    m_columnNames[static_cast<std::size_t>(col)] = std::move(name);
    return true;
}

int Csv::getColumnType(int col) const
{
    if (col < 0 || col >= getColumnCount())
        return 0;
    return m_columnTypes[static_cast<std::size_t>(col)];
}

bool Csv::setColumnType(int col, int code)
{
    if (col >= 0 && col < getColumnCount())
        m_columnTypes[static_cast<std::size_t>(col)] = code;
    return true;
}

bool Csv::checkIndex(const char* op, int row, int col) const
{
    if (row >= 0 && row < getRowCount() && col >= 0 && col < getColumnCount() &&
        col < static_cast<int>(m_rows[static_cast<std::size_t>(row)].size()))
        return true;
    CSV_LOG(LOG_E, "[%s]:%s:row[%d]col[%d]: 行或者列值超出范围.\n", m_fileName.c_str(), op, row, col);
    return false;
}

const std::string* Csv::cell(int row, int col) const
{
    return &m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

namespace
{
template <class T, class Parse>
T getTyped(const char* op, const char* typeName, const std::string* text, const std::string& fileName, int row,
           int col, T def, Parse parse)
{
    if (text->empty())
        return def;
    T value{};
    if (parse(text->c_str(), &value))
        return value;
    CSV_LOG(LOG_E, "[%s]:%s:row[%d]col[%d]:[%s]: 本字段不是一个%s值, 且也不能将它转化为一个%s值.\n", fileName.c_str(),
            op, row, col, text->c_str(), typeName, typeName);
    return def;
}
} // namespace

bool Csv::getBool(int row, int col, bool def) const
{
    if (!checkIndex("getBool", row, col))
        return def;
    return getTyped<bool>("getBool", "bool", cell(row, col), m_fileName, row, col, def,
                          [](const char* t, bool* v) { return StringUtil::parseBool(t, v); });
}

int Csv::getInt(int row, int col, int def) const
{
    if (!checkIndex("getInt", row, col))
        return def;
    return getTyped<std::int32_t>("getInt", "Int", cell(row, col), m_fileName, row, col, def,
                                  [](const char* t, std::int32_t* v) { return StringUtil::parseLong(t, v); });
}

std::int64_t Csv::getInt64(int row, int col, std::int64_t def) const
{
    if (!checkIndex("getInt64", row, col))
        return def;
    return getTyped<std::int64_t>("getInt64", "Int64", cell(row, col), m_fileName, row, col, def,
                                  [](const char* t, std::int64_t* v) { return StringUtil::parseInt64(t, v); });
}

float Csv::getFloat(int row, int col, float def) const
{
    if (!checkIndex("getFloat", row, col))
        return def;
    return getTyped<float>("getFloat", "float", cell(row, col), m_fileName, row, col, def,
                           [](const char* t, float* v) { return StringUtil::parseFloat(t, v); });
}

const std::string& Csv::getString(int row, int col, const std::string& def) const
{
    if (!checkIndex("getString", row, col))
        return def;
    const std::string* text = cell(row, col);
    return text->empty() ? def : *text;
}

bool Csv::setBool(int row, int col, bool value)
{
    if (!checkIndex("setBool", row, col))
        return false;
    m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = value ? "true" : "false";
    return true;
}

bool Csv::setInt(int row, int col, int value)
{
    if (!checkIndex("setInt", row, col))
        return false;
    m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::to_string(value);
    return true;
}

bool Csv::setString(int row, int col, const std::string& value)
{
    if (!checkIndex("setString", row, col))
        return false;
    std::string& c = m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    if (value.find_first_not_of("\r\n \t\v") == std::string::npos)
        c.clear();
    else
        c = value;
    return true;
}

bool Csv::addRow()
{
    m_rows.emplace_back(static_cast<std::size_t>(getColumnCount()));
    return true;
}

bool Csv::deleteRow(int row)
{
    if (row < 0 || row >= getRowCount())
        return false;
    m_rows.erase(m_rows.begin() + row);
    return true;
}

const char* Csv::getMacro(const char* name) const
{
    if (!name)
        return nullptr;
    auto it = m_macros.find(name);
    return it == m_macros.end() ? nullptr : it->second.c_str();
}

std::string Csv::getInclude(int i) const
{
    if (i < 0 || i >= getIncludeCount())
        return std::string();
    return m_includes[static_cast<std::size_t>(i)];
}

// Writes what the readers read back to the same table: cells and names that
// hold a separator, a quote, a line end, blanks at either end or a leading '#'
// go inside double quotes with their quotes doubled, and a row of empty cells
// keeps one empty quoted cell so that it is not taken for a blank line.
bool Csv::save()
{
    std::FILE* f = std::fopen(toNativePath(m_fileName.c_str()).c_str(), "wb");
    if (!f)
        return false;
    std::string out;
    for (const std::string& inc : m_includes)
        out += "#include " + inc + "\r\n";
    std::size_t headerStart = out.size();
    for (std::size_t i = 0; i < m_columnNames.size(); ++i)
    {
        if (i)
            out += ',';
        if (!m_columnNames[i].empty())
            writeText(out, m_columnNames[i], i == 0);
    }
    // A header of one empty name would be an empty line, skipped on reading.
    if (out.size() == headerStart && m_columnNames.size() == 1)
        out += "\"\"";
    out += "\r\n";
    for (std::size_t i = 0; i < m_columnTypes.size(); ++i)
    {
        if (i)
            out += ',';
        out += typeNameOf(m_columnTypes[i]);
    }
    out += "\r\n";
    for (const Row& row : m_rows)
    {
        bool allEmpty = true;
        for (std::size_t i = 0; i < row.size(); ++i)
        {
            if (i)
                out += ',';
            if (!row[i].empty())
            {
                writeText(out, row[i], i == 0);
                allEmpty = false;
            }
        }
        if (allEmpty)
            out.insert(out.size() - (row.empty() ? 0 : row.size() - 1), "\"\"");
        out += "\r\n";
    }
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok;
}
} // namespace Tessel
