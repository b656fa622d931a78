#include "client/tables/TableReader.h"

#include "tessel/log/GlobalLogSource.h"
#include "tessel/string/String.h"
#include "tessel/string/StringUtil.h"

#include <cstdarg>
#include <cstdlib>

bool TableReader::openForCreate(const char* path, const char* owner, const char* file, int line)
{
    Tessel::LogSource& log = Tessel::GlobalLogSource::instance();
    if (!path)
    {
        if (log.isEnabled(Tessel::LOG_E))
            log.log(Tessel::LOG_E, file, line, Tessel::String(Tessel::String::fmt, "%s::create fileName NULL", owner).c_str());
        return false;
    }
    if (open(path))
        return true;
    if (log.isEnabled(Tessel::LOG_E))
        log.log(Tessel::LOG_E, file, line,
                Tessel::String(Tessel::String::fmt, "%s::create [%s]文件打开失败", owner, path).c_str());
    return false;
}

bool TableReader::openOrLog(const char* path, const char* format, std::FILE* report, const char* file, int line)
{
    if (open(path))
        return true;
    const char* shown = path ? path : "";
    Tessel::LogSource& log = Tessel::GlobalLogSource::instance();
    if (log.isEnabled(Tessel::LOG_E))
        log.log(Tessel::LOG_E, file, line, Tessel::String(Tessel::String::fmt, format, shown).c_str());
    writeReport(report, "error:[%s]打开失败!\n", shown);
    return false;
}

std::vector<int> TableReader::matchColumns(const char* const* names, std::size_t count) const
{
    std::vector<int> fields(static_cast<std::size_t>(columnCount() > 0 ? columnCount() : 0), -1);
    for (std::size_t col = 0; col < fields.size(); ++col)
    {
        const char* header = m_csv.getColumnName(static_cast<int>(col));
        if (!header)
            continue;
        for (std::size_t i = 0; i < count; ++i)
        {
            if (Tessel::StringUtil::compareNoCase(header, names[i]) == 0)
            {
                fields[col] = static_cast<int>(i);
                break;
            }
        }
    }
    return fields;
}

const std::string& TableReader::empty()
{
    static const std::string none;
    return none;
}

std::vector<Tessel::String> splitCell(const std::string& text, const char* separator)
{
    std::vector<Tessel::String> pieces;
    Tessel::splitString(text, separator, pieces);
    return pieces;
}

int pieceInt(const Tessel::String& piece)
{
    return std::atoi(piece.c_str());
}

float pieceFloat(const Tessel::String& piece)
{
    return static_cast<float>(std::atof(piece.c_str()));
}

void writeReport(std::FILE* report, const char* format, ...)
{
    if (!report)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(report, format, args);
    va_end(args);
    std::fflush(report);
}
