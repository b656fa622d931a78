#include "client/battle/EffectCfgParse.h"

#include "EffectCfgTable.h"
#include "client/battle/EffectCfgRecord.h"
#include "client/scene/GridDirection.h"
#include "tessel/log/GlobalLogSource.h"
#include "tessel/string/StringUtil.h"

#include <cstring>

using namespace EffectCfgTable;

namespace
{
const char* const SourceFile = "Common/Effect/EffectCfgParse";
const std::size_t MaxReport = 2047;

const char* const KindWords[3] = {"万分比", "定值", "附加值"};

void appendLayout(const Row& row, const Fields& fields, EffectCfgRecord& record)
{
    std::size_t layoutLength = std::strlen(row.layout);
    for (std::size_t k = 1; k < fields.size(); ++k)
    {
        char letter = row.every ? row.layout[0] : (k - 1 < layoutLength ? row.layout[k - 1] : '\0');
        switch (letter)
        {
        case 'd':
            record.params.push_back(readDecimal(fields[k]));
            break;
        case 'i':
        case 'k':
            record.params.push_back(readInteger(fields[k]));
            break;
        case 'r':
            record.params.push_back(readDirection(fields[k]));
            break;
        default:
            break;
        }
    }
}

// Field 1 picks the type; the values after it are appended.
bool parseValueKind(const Row& row, const Fields& fields, const char* definition, EffectCfgRecord& record)
{
    int kind = Tessel::StringUtil::toInt(fields[1]);
    int type = NoType;
    if (kind >= 0 && kind <= 2)
        type = row.kindTypes[kind];
    if (type == NoType && row.anyOther != NoType)
        type = kind == 0 ? row.kindTypes[0] : row.anyOther;
    if (type == RefusedKind)
        return refuse(row, definition);
    if (type == NoType)
    {
        if (row.other == Other::RefuseRow)
            return refuse(row, definition);
        if (row.other == Other::RefuseUnlisted)
            return refuseUnlisted(definition);
    }
    for (std::size_t k = 2; k < fields.size(); ++k)
        record.params.push_back(row.layout[0] == 'i' ? readInteger(fields[k]) : readDecimal(fields[k]));
    if (type != NoType)
    {
        record.type = type;
        return true;
    }
    if (row.other == Other::Type0)
        return true;
    return refuseUnlisted(definition);
}
} // namespace

namespace EffectCfgTable
{
const char* const UnlistedFormat = "EffectCfgParse::parseEffectCfg  效果[%s],配置错误";

float readDecimal(const Tessel::String& field)
{
    return Tessel::StringUtil::toFloat(field);
}

float readInteger(const Tessel::String& field)
{
    return static_cast<float>(Tessel::StringUtil::toInt(field));
}

float readDirection(const Tessel::String& field)
{
    for (GridDirection code = 0; code < 8; ++code)
        if (field.str() == gridDirectionCompassName(code) || field.str() == gridDirectionScreenName(code))
            return code;
    return 100.0f;
}

void report(const std::string& format, const char* definition)
{
    Tessel::LogSource& log = Tessel::GlobalLogSource::instance();
    if (!log.isEnabled(Tessel::LOG_E))
        return;
    std::string text = format;
    std::size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, definition);
    if (text.size() > MaxReport)
        text.resize(MaxReport);
    log.log(Tessel::LOG_E, SourceFile, 120, text.c_str());
}

bool refuse(const Row& row, const char* definition)
{
    report(reportFormat(row), definition);
    return false;
}

bool refuseUnlisted(const char* definition)
{
    report(UnlistedFormat, definition);
    return false;
}
} // namespace EffectCfgTable

bool EffectCfgParse::parseEffectCfg(const char* text, EffectCfgRecord& out)
{
    return parse(text, out);
}

bool EffectCfgParse::parse(const char* definition, EffectCfgRecord& record)
{
    record.type = 0;
    if (!definition || !*definition)
        return false;
    Fields fields;
    Tessel::splitString(definition, "#", fields);
    if (fields.empty())
        return false;
    for (Tessel::String& field : fields)
        for (int code = 0; code < 3; ++code)
            if (Tessel::StringUtil::compareNoCase(field.c_str(), KindWords[code]) == 0)
            {
                field.format("%d", code);
                break;
            }

    // A refusal leaves the record as it came: users of the tables that keep
    // refused records would otherwise read a type without its parameters.
    const std::size_t paramsAtEntry = record.params.size();
    const Tessel::String textAtEntry = record.text;
    bool accepted = false;
    const Row* row = find(fields[0]);
    if (!row)
        accepted = refuseUnlisted(definition);
    else if (row->kind == Kind::Own)
        accepted = row->own(*row, fields, definition, record);
    else if (!countFits(*row, fields.size()))
        accepted = row->form == Form::None ? refuseUnlisted(definition) : refuse(*row, definition);
    else if (row->kind == Kind::ValueKind)
        accepted = parseValueKind(*row, fields, definition, record);
    else
    {
        record.type = row->type;
        appendLayout(*row, fields, record);
        accepted = true;
    }
    if (!accepted)
    {
        record.type = 0;
        record.params.resize(paramsAtEntry);
        record.text = textAtEntry;
    }
    return accepted;
}

int EffectCfgParse::parseDirection(const std::string& word)
{
    for (GridDirection code = 0; code < 8; ++code)
        if (Tessel::StringUtil::compareNoCase(word.c_str(), gridDirectionScreenName(code)) == 0)
            return code;
    return 100;
}
