#include "tessel/cfgreader/TDBCFile.h"

#include "tessel/cfgreader/Csv.h"
#include "tessel/filestream/CFileStream.h"
#include "tessel/filestream/ResourceInputStream.h"
#include "tessel/log/LogMacros.h"
#include "tessel/memory/PoolNew.h"
#include "tessel/string/StringUtil.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

#define DBC_LOG(level, ...) TESSEL_LOG(::Tessel::FclLogSource::instance(), (level), __VA_ARGS__)

namespace Tessel
{
namespace
{
const std::int32_t NullInt32 = std::numeric_limits<std::int32_t>::max();
const std::int64_t NullInt64 = std::numeric_limits<std::int64_t>::max();
const float NullFloat = std::numeric_limits<float>::max();
const std::uint32_t NullStringIndexed = 0x7FFFFFFF;

// A float field read as an integer: truncated, clamped to the integer's range, NaN as 0.
template <class I> I floatToInt(float f)
{
    if (std::isnan(f))
        return 0;
    // Both limits are powers of two, exact as float; max + 1 is the first value out of range.
    const float lo = static_cast<float>(std::numeric_limits<I>::min());
    const float hiExclusive = -lo;
    if (f <= lo)
        return std::numeric_limits<I>::min();
    if (f >= hiExclusive)
        return std::numeric_limits<I>::max();
    return static_cast<I>(f);
}

template <class T> T readLE(const std::uint8_t* p)
{
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

// Bytes of a field in the record when its width is 0.
unsigned naturalSize(int type)
{
    switch (type)
    {
    case TFT_INT:
    case TFT_FLOAT:
    case TFT_STRING:
        return 4;
    case TFT_BOOL:
        return 1;
    case TFT_INT64:
        return 8;
    default:
        return 0;
    }
}

bool readsValueTable(std::uint8_t typeByte)
{
    int type = typeByte & ~TDBC_VALUE_TABLE;
    return (typeByte & TDBC_VALUE_TABLE) && type != TFT_BOOL && naturalSize(type) != 0;
}

// Bytes the reader takes from the record for a field.
unsigned bytesRead(const TDBCFieldDesc& d)
{
    int type = d.type & ~TDBC_VALUE_TABLE;
    if (readsValueTable(d.type))
        return d.width == 1 || d.width == 2 ? d.width : 0;
    if (type == TFT_INT)
        return d.width == 0 ? 4 : (d.width == 1 || d.width == 2 || d.width == 4 ? d.width : 0);
    return naturalSize(type);
}

unsigned valueSize(int type)
{
    return type == TFT_INT64 ? 8 : 4;
}

std::uint32_t valueIndex(const std::uint8_t* p, unsigned width)
{
    if (width == 1)
        return p[0];
    if (width == 2)
        return readLE<std::uint16_t>(p);
    return 0;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

// A field's stored value read as one type.
struct TDBCFile::Raw
{
    bool null = true;
    std::int32_t i = 0;
    float f = 0;
    bool b = false;
    std::int64_t l = 0;
    const char* s = nullptr;
};

// The stream a table is read from: a resource stream or a plain file.
class TDBCFile::Source
{
public:
    explicit Source(IResourceInputStream* stream) : m_stream(stream) {}
    explicit Source(CFileStream* file) : m_file(file) {}
    std::uint64_t remaining()
    {
        if (m_stream)
            return m_stream->size() - std::min(m_stream->size(), m_stream->tell());
        int len = m_file->length();
        int pos = m_file->tell();
        return len > pos ? static_cast<std::uint64_t>(len - pos) : 0;
    }
    std::size_t read(void* buffer, std::size_t count)
    {
        if (m_stream)
            return m_stream->read(buffer, count);
        std::size_t done = 0;
        while (done < count)
        {
            int chunk = static_cast<int>(std::min<std::size_t>(count - done, 1u << 30));
            int before = m_file->tell();
            if (!m_file->read(static_cast<char*>(buffer) + done, chunk))
                break;
            int got = m_file->tell() - before;
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        return done;
    }

private:
    IResourceInputStream* m_stream = nullptr;
    CFileStream* m_file = nullptr;
};

TDBCFile::TDBCFile()
{
    unload();
}

TDBCFile::~TDBCFile()
{
    unload();
}

ITDBCFile* createTDBCFile()
{
    return TESSEL_POOL_CREATE(GlobalData::getSharedPool(), TDBCFile);
}

void TDBCFile::release()
{
    TESSEL_POOL_DESTROY(GlobalData::getSharedPool(), this);
}

void TDBCFile::unload()
{
    m_block.reset();
    std::memset(&m_header, 0, sizeof(m_header));
    m_header.indexColumn = -1;
    m_descriptors = m_records = m_strings = nullptr;
    m_valueTableCount = 0;
    m_valueTables = m_valueArea = nullptr;
    m_valueAreaSize = 0;
    m_fileName.clear();
    m_fieldOffsets.clear();
}

bool TDBCFile::openFile(const char* path)
{
    DBC_LOG(LOG_W, "TDBCFile::openFile(\"%s\")\n", path);
    return open(path, "Config");
}

bool TDBCFile::open(const char* path, const char* group)
{
    auto start = std::chrono::steady_clock::now();
    unload();
    if (!path)
        return false;
    bool ok = false;
    if (group && *group)
    {
        std::unique_ptr<IResourceInputStream> stream(ResourceInputStream::open(path, group));
        if (!stream)
        {
            DBC_LOG(LOG_W, "打开资源（%s:%s）失败", group, path);
            return false;
        }
        Source source(stream.get());
        ok = load(source, path);
    }
    else
    {
        CFileStream file(path);
        if (!file.open("rb"))
            return false;
        Source source(&file);
        ok = load(source, path);
    }
    if (ok)
        DBC_LOG(LOG_I, "TDBCFile::open(\"%s\"), time: %.4f second.\n", m_fileName.c_str(),
                static_cast<float>(secondsSince(start)));
    return ok;
}

bool TDBCFile::load(Source& source, const char* path)
{
    TDBCHeader header;
    if (source.read(&header, sizeof(header)) != sizeof(header) || std::memcmp(header.magic, "TDBC", 4) != 0)
    {
        DBC_LOG(LOG_E, "%s:文件格式错误。", path);
        unload();
        return false;
    }
    // A header asking for more than the file holds is refused before anything is allocated.
    // Each part is weighed against what is left, so their sum cannot wrap past 2^64.
    const std::uint64_t parts[] = {std::uint64_t(header.fieldCount) * sizeof(TDBCFieldDesc),
                                   std::uint64_t(header.recordCount) * header.recordSize, header.stringSize,
                                   header.version > 1 ? header.valueTableSize : 0u};
    const std::uint64_t available = source.remaining();
    std::uint64_t bodySize = 0;
    bool fits = true;
    for (std::uint64_t part : parts)
    {
        fits = fits && part <= available - bodySize;
        if (fits)
            bodySize += part;
    }
    if (!fits || bodySize > std::numeric_limits<std::size_t>::max() / 2)
    {
        DBC_LOG(LOG_E, "%s:文件格式错误。", path);
        return false;
    }
    std::unique_ptr<std::uint8_t[]> block(new (std::nothrow) std::uint8_t[bodySize ? bodySize : 1]);
    if (!block)
    {
        DBC_LOG(LOG_E, "%s:内存不足.", path);
        return false;
    }
    if (source.read(block.get(), bodySize) != bodySize)
    {
        DBC_LOG(LOG_E, "%s:文件格式错误。", path);
        return false;
    }

    m_header = header;
    m_block = std::move(block);
    m_fileName = path;
    m_descriptors = m_block.get();
    m_records = m_descriptors + std::uint64_t(header.fieldCount) * sizeof(TDBCFieldDesc);
    m_strings = m_records + std::uint64_t(header.recordCount) * header.recordSize;
    const char* fault = nullptr;
    if (header.version > 1 && header.valueTableSize > 0)
    {
        const std::uint8_t* section = m_strings + header.stringSize;
        if (header.valueTableSize < 4)
            fault = "value-table section too short";
        else
        {
            m_valueTableCount = readLE<std::uint32_t>(section);
            std::uint64_t entries = 4 + std::uint64_t(m_valueTableCount) * 8;
            if (entries > header.valueTableSize)
                fault = "value-table count beyond its section";
            else
            {
                m_valueTables = section + 4;
                m_valueArea = section + entries;
                m_valueAreaSize = header.valueTableSize - entries;
            }
        }
    }
    std::uint32_t offset = 0;
    m_fieldOffsets.resize(header.fieldCount);
    for (std::uint32_t f = 0; f < header.fieldCount; ++f)
    {
        m_fieldOffsets[f] = offset;
        const TDBCFieldDesc& d = desc(f);
        std::uint64_t next = std::uint64_t(offset) + (d.width ? d.width : naturalSize(d.type & ~TDBC_VALUE_TABLE));
        offset = static_cast<std::uint32_t>(std::min<std::uint64_t>(next, 0xFFFFFFFFu));
    }
    if (!fault)
        fault = validate();
    if (fault)
    {
        DBC_LOG(LOG_E, "%s:文件格式错误。(%s)\n", path, fault);
        unload();
        return false;
    }
    return true;
}

// The checks that keep every later read inside the block.
const char* TDBCFile::validate() const
{
    const TDBCHeader& h = m_header;
    if (h.indexColumn < -1 || (h.indexColumn >= 0 && std::uint32_t(h.indexColumn) >= h.fieldCount))
        return "index column outside the fields";
    if (h.stringSize > 0 && m_strings[h.stringSize - 1] != 0)
        return "string section not terminated";
    for (std::uint32_t f = 0; f < h.fieldCount; ++f)
    {
        const TDBCFieldDesc& d = desc(f);
        if (d.nameOffset >= h.stringSize)
            return "field name outside the strings";
        unsigned span = std::max<unsigned>(d.width ? d.width : naturalSize(d.type & ~TDBC_VALUE_TABLE), bytesRead(d));
        if (std::uint64_t(m_fieldOffsets[f]) + span > h.recordSize)
            return "field outside the record";
        if (readsValueTable(d.type) && d.valueTable >= m_valueTableCount)
            return "value table number out of range";
        if (readsValueTable(d.type) && readLE<std::uint32_t>(m_valueTables + d.valueTable * 8u + 4) > m_valueAreaSize)
            return "value table outside its section";
    }
    for (std::uint32_t f = 0; f < h.fieldCount; ++f)
    {
        const TDBCFieldDesc& d = desc(f);
        int type = d.type & ~TDBC_VALUE_TABLE;
        bool indexed = readsValueTable(d.type);
        if (!indexed && type != TFT_STRING)
            continue;
        for (std::uint32_t r = 0; r < h.recordCount; ++r)
        {
            std::uint32_t text = 0;
            if (indexed)
            {
                const std::uint8_t* entry = nullptr;
                if (!valueEntry(r, f, valueSize(type), &entry))
                    return "value-table index outside its table";
                if (type != TFT_STRING)
                    continue;
                text = readLE<std::uint32_t>(entry);
                if (text == NullStringIndexed)
                    continue;
            }
            else
                text = readLE<std::uint32_t>(fieldData(r, f));
            if (text != 0 && text >= h.stringSize)
                return "string offset outside the strings";
        }
    }
    return nullptr;
}

const TDBCFieldDesc& TDBCFile::desc(unsigned field) const
{
    return *reinterpret_cast<const TDBCFieldDesc*>(m_descriptors + std::size_t(field) * sizeof(TDBCFieldDesc));
}

const std::uint8_t* TDBCFile::fieldData(unsigned record, unsigned field) const
{
    return m_records + std::size_t(record) * m_header.recordSize + m_fieldOffsets[field];
}

bool TDBCFile::valueEntry(unsigned record, unsigned field, unsigned size, const std::uint8_t** entry) const
{
    const TDBCFieldDesc& d = desc(field);
    std::uint64_t tableOffset = readLE<std::uint32_t>(m_valueTables + d.valueTable * 8u + 4);
    std::uint64_t at = tableOffset + std::uint64_t(valueIndex(fieldData(record, field), d.width)) * size;
    if (at + size > m_valueAreaSize)
        return false;
    *entry = m_valueArea + at;
    return true;
}

const char* TDBCFile::stringAt(std::uint32_t offset) const
{
    return offset < m_header.stringSize ? reinterpret_cast<const char*>(m_strings) + offset : "";
}

TDBCFile::Raw TDBCFile::readRaw(unsigned record, unsigned field, int type) const
{
    Raw raw;
    const TDBCFieldDesc& d = desc(field);
    if ((d.type & ~TDBC_VALUE_TABLE) != type)
        return raw;
    const std::uint8_t* p = fieldData(record, field);
    if (readsValueTable(d.type) && !valueEntry(record, field, valueSize(type), &p))
        return raw;
    bool direct = !readsValueTable(d.type);
    switch (type)
    {
    case TFT_INT:
        if (!direct || d.width == 0 || d.width == 4)
        {
            raw.i = readLE<std::int32_t>(p);
            raw.null = raw.i == NullInt32;
        }
        else if (d.width == 1)
        {
            raw.i = static_cast<std::int8_t>(p[0]);
            raw.null = raw.i == 127;
        }
        else if (d.width == 2)
        {
            raw.i = readLE<std::int16_t>(p);
            raw.null = raw.i == 32767;
        }
        break;
    case TFT_FLOAT:
        raw.f = readLE<float>(p);
        raw.null = raw.f == NullFloat;
        break;
    case TFT_BOOL:
        raw.b = p[0] != 0;
        raw.null = p[0] == 255;
        break;
    case TFT_INT64:
        raw.l = readLE<std::int64_t>(p);
        raw.null = raw.l == NullInt64;
        break;
    case TFT_STRING:
    {
        std::uint32_t offset = readLE<std::uint32_t>(p);
        raw.null = offset == 0 || (!direct && offset == NullStringIndexed);
        raw.s = stringAt(offset);
        break;
    }
    default:
        break;
    }
    return raw;
}

bool TDBCFile::inRange(unsigned record, unsigned field) const
{
    if (record < m_header.recordCount && field < m_header.fieldCount)
        return true;
    DBC_LOG(LOG_E, "记录【%d:%d】超过表大小，记录数：%d，字段数：%d", record, field, m_header.recordCount,
            m_header.fieldCount);
    return false;
}

bool TDBCFile::isNull(unsigned record, unsigned field) const
{
    if (record >= m_header.recordCount || field >= m_header.fieldCount)
        return true;
    int type = getFieldType(field);
    if (naturalSize(type) == 0)
        return true;
    return readRaw(record, field, type).null;
}

// The stored value a getter converts; false when the caller gets its default
// (indexes out of range, logged; a null value, silent).
bool TDBCFile::cellValue(unsigned record, unsigned field, int& type, Raw& raw) const
{
    if (!inRange(record, field))
        return false;
    type = getFieldType(field);
    raw = readRaw(record, field, type);
    return !raw.null || naturalSize(type) == 0;
}

void TDBCFile::lossy(const char* getter, const char* from, const char* to, unsigned record, unsigned field) const
{
    DBC_LOG(LOG_W, "TDBCFile::%s(%d,%d):从%s转换到%s,可能丢失精度!表格:%s\n", getter, record, field, from, to,
            m_fileName.c_str());
}

void TDBCFile::unknownType(const char* getter, unsigned record, unsigned field) const
{
    DBC_LOG(LOG_E, "TDBCFile::%s: 未知的类型!表格:%s (%d,%d)\n", getter, m_fileName.c_str(), record, field);
}

// A stored text read as a number or bool; failedFormat takes (record, field, text, file).
template <class T, class Parse>
T TDBCFile::parsed(const Raw& raw, Parse parse, const char* failedFormat, unsigned record, unsigned field,
                   T def) const
{
    T v{};
    if (parse(raw.s, &v))
        return v;
    DBC_LOG(LOG_E, failedFormat, record, field, raw.s, m_fileName.c_str());
    return def;
}

std::int32_t TDBCFile::getInt32(unsigned record, unsigned field, std::int32_t def) const
{
    int type;
    Raw raw;
    if (!cellValue(record, field, type, raw))
        return def;
    switch (type)
    {
    case TFT_INT:
        return raw.i;
    case TFT_FLOAT:
        lossy("getInt32", "float", "int", record, field);
        return floatToInt<std::int32_t>(raw.f);
    case TFT_BOOL:
        return raw.b ? 1 : 0;
    case TFT_INT64:
        lossy("getInt32", "int64", "int", record, field);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(raw.l));
    case TFT_STRING:
        return parsed<std::int32_t>(
            raw, [](const char* t, std::int32_t* v) { return StringUtil::parseLong(t, v); },
            "TDBCFile::getInt32(%d,%d):不能从string(\"%s\")转换到int!表格:%s\n", record, field, def);
    default:
        unknownType("getInt32", record, field);
        return def;
    }
}

std::int64_t TDBCFile::getInt64(unsigned record, unsigned field, std::int64_t def) const
{
    int type;
    Raw raw;
    if (!cellValue(record, field, type, raw))
        return def;
    switch (type)
    {
    case TFT_INT:
        return raw.i;
    case TFT_FLOAT:
        lossy("getInt64", "float", "int64", record, field);
        return floatToInt<std::int64_t>(raw.f);
    case TFT_BOOL:
        return raw.b ? 1 : 0;
    case TFT_INT64:
        return raw.l;
    case TFT_STRING:
        return parsed<std::int64_t>(
            raw, [](const char* t, std::int64_t* v) { return StringUtil::parseInt64(t, v); },
            "TDBCFile::getInt64(%d,%d):不能从string(\"%s\")转换到int64! 表格:%s\n", record, field, def);
    default:
        unknownType("getInt64", record, field);
        return def;
    }
}

float TDBCFile::getFloat(unsigned record, unsigned field, float def) const
{
    int type;
    Raw raw;
    if (!cellValue(record, field, type, raw))
        return def;
    switch (type)
    {
    case TFT_INT:
        lossy("getFloat", "int", "float", record, field);
        return static_cast<float>(raw.i);
    case TFT_FLOAT:
        return raw.f;
    case TFT_BOOL:
        return raw.b ? 1.0f : 0.0f;
    case TFT_INT64:
        lossy("getFloat", "int64", "float", record, field);
        return static_cast<float>(raw.l);
    case TFT_STRING:
        return parsed<float>(
            raw, [](const char* t, float* v) { return StringUtil::parseFloat(t, v); },
            "TDBCFile::getFloat(%d,%d):不能从string(\"%s\")转换到float!表格:%s\n", record, field, def);
    default:
        unknownType("getFloat", record, field);
        return def;
    }
}

bool TDBCFile::getBoolean(unsigned record, unsigned field, bool def) const
{
    int type;
    Raw raw;
    if (!cellValue(record, field, type, raw))
        return def;
    switch (type)
    {
    case TFT_INT:
        lossy("getBoolean", "int", "bool", record, field);
        return raw.i != 0;
    case TFT_FLOAT:
        lossy("getBoolean", "float", "bool", record, field);
        return raw.f != 0.0f;
    case TFT_BOOL:
        return raw.b;
    case TFT_INT64:
        lossy("getBoolean", "int64", "bool", record, field);
        return raw.l != 0;
    case TFT_STRING:
        return parsed<bool>(
            raw, [](const char* t, bool* v) { return StringUtil::parseBool(t, v); },
            "TDBCFile::getBoolean(%d,%d):不能从string(\"%s\")转换到bool!表格:%s\n", record, field, def);
    default:
        unknownType("getBoolean", record, field);
        return def;
    }
}

std::string TDBCFile::getString(unsigned record, unsigned field, const std::string& def) const
{
    int type;
    Raw raw;
    if (!cellValue(record, field, type, raw))
        return def;
    // Numbers are formatted in a buffer of the calling thread.
    thread_local char buffer[64];
    auto warn = [&](const char* from) {
        DBC_LOG(LOG_W, "TDBCFile::getString(%d,%d):从%s转换到string,使用内部缓冲区,函数不可重入, 小心!表格:%s\n",
                record, field, from, m_fileName.c_str());
    };
    switch (type)
    {
    case TFT_INT:
        warn("int");
        std::snprintf(buffer, sizeof(buffer), "%d", raw.i);
        return buffer;
    case TFT_FLOAT:
        warn("float");
        std::snprintf(buffer, sizeof(buffer), "%f", static_cast<double>(raw.f));
        return buffer;
    case TFT_BOOL:
        return raw.b ? "true" : "false";
    case TFT_INT64:
        warn("int64");
        std::snprintf(buffer, sizeof(buffer), "%" PRId64, raw.l);
        return buffer;
    case TFT_STRING:
        return raw.s;
    default:
        unknownType("getString", record, field);
        return def;
    }
}

const char* TDBCFile::getFieldName(unsigned field) const
{
    if (field >= m_header.fieldCount)
        return nullptr;
    return stringAt(desc(field).nameOffset);
}

const char* TDBCFile::getFieldNameChecked(unsigned field) const
{
    if (!m_block)
        return nullptr;
    return getFieldName(field);
}

int TDBCFile::getFieldType(unsigned field) const
{
    if (field >= m_header.fieldCount)
        return 0;
    return desc(field).type & ~TDBC_VALUE_TABLE;
}

// Lower bound on the index column, then an exact comparison of the record found.
template <class Less, class Equal> int TDBCFile::find(Less less, Equal equal, unsigned keyBytes) const
{
    int column = m_header.indexColumn;
    if (column < 0 || !m_block)
        return -1;
    unsigned field = static_cast<unsigned>(column);
    if (std::uint64_t(m_fieldOffsets[field]) + keyBytes > m_header.recordSize)
        return -1;
    unsigned lo = 0;
    unsigned count = m_header.recordCount;
    while (count > 0)
    {
        unsigned half = count / 2;
        if (less(fieldData(lo + half, field)))
        {
            lo += half + 1;
            count -= half + 1;
        }
        else
            count = half;
    }
    if (lo >= m_header.recordCount)
        return -1;
    return equal(lo, field) ? static_cast<int>(lo) : -1;
}

int TDBCFile::findRecordByInt(std::int32_t key) const
{
    int column = m_header.indexColumn;
    unsigned width = column >= 0 && m_block ? desc(static_cast<unsigned>(column)).width : 0;
    return find(
        [&](const std::uint8_t* p) {
            switch (width)
            {
            case 1:
                return static_cast<std::int8_t>(p[0]) < key;
            case 2:
                return readLE<std::int16_t>(p) < key;
            case 4:
                return readLE<std::int32_t>(p) < key;
            default:
                return false;
            }
        },
        [&](unsigned r, unsigned f) {
            Raw raw = readRaw(r, f, TFT_INT);
            return !raw.null && raw.i == key;
        },
        width == 1 || width == 2 || width == 4 ? width : 0);
}

int TDBCFile::findRecordByInt64(std::int64_t key) const
{
    return find([&](const std::uint8_t* p) { return readLE<std::int64_t>(p) < key; },
                [&](unsigned r, unsigned f) {
                    Raw raw = readRaw(r, f, TFT_INT64);
                    return !raw.null && raw.l == key;
                },
                8);
}

int TDBCFile::findRecordByFloat(float key) const
{
    return find([&](const std::uint8_t* p) { return readLE<float>(p) < key; },
                [&](unsigned r, unsigned f) {
                    Raw raw = readRaw(r, f, TFT_FLOAT);
                    return !raw.null && raw.f == key;
                },
                4);
}

int TDBCFile::findRecordByString(const char* key) const
{
    if (!key)
        return -1;
    return find([&](const std::uint8_t* p) { return std::strcmp(stringAt(readLE<std::uint32_t>(p)), key) < 0; },
                [&](unsigned r, unsigned f) {
                    Raw raw = readRaw(r, f, TFT_STRING);
                    return !raw.null && std::strcmp(raw.s, key) == 0;
                },
                4);
}
} // namespace Tessel
