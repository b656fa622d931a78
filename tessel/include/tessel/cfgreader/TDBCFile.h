#pragma once
#include "tessel/cfgreader/ITDBCFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tessel
{
class IResourceInputStream;
class CStream;

// File layout of a binary table (little-endian).
#pragma pack(push, 1)
struct TDBCHeader
{
    char magic[4];              // "TDBC"
    std::uint32_t version;      // value tables present when > 1
    std::uint32_t recordCount;
    std::uint32_t fieldCount;
    std::uint32_t recordSize;   // stride between records
    std::uint32_t valueTableSize;
    std::int32_t indexColumn;   // -1: records not sorted
    std::uint32_t stringSize;
};
struct TDBCFieldDesc
{
    std::uint32_t nameOffset;   // into the strings
    std::uint8_t type;          // column type code; bit 0x40: through a value table
    std::uint8_t width;         // bytes in the record; 0: the type's natural size
    std::uint16_t valueTable;
};
#pragma pack(pop)
static_assert(sizeof(TDBCHeader) == 32, "binary table header");
static_assert(sizeof(TDBCFieldDesc) == 8, "binary table field descriptor");

const std::uint8_t TDBC_VALUE_TABLE = 0x40;

// Reads a binary table into one block and answers typed reads in place; getters
// convert between the stored and the asked type (with warnings) and never fail.
// Every size, offset and index of the file is checked at load, so a damaged
// file is refused instead of read outside its block.
class TDBCFile : public ITDBCFile
{
public:
    TDBCFile();
    virtual ~TDBCFile();
    TDBCFile(const TDBCFile&) = delete;
    TDBCFile& operator=(const TDBCFile&) = delete;

    void release() override;
    bool open(const char* path, const char* group) override;
    bool openFile(const char* path) override;
    const char* getFileName() const override { return m_fileName.c_str(); }
    std::string getString(unsigned record, unsigned field, const std::string& def) const override;
    bool getBoolean(unsigned record, unsigned field, bool def) const override;
    float getFloat(unsigned record, unsigned field, float def) const override;
    std::int32_t getInt32(unsigned record, unsigned field, std::int32_t def) const override;
    std::int64_t getInt64(unsigned record, unsigned field, std::int64_t def) const override;
    const char* getFieldName(unsigned field) const override;
    int getFieldType(unsigned field) const override;
    int findRecordByFloat(float key) const override;
    int findRecordByString(const char* key) const override;
    int findRecordByInt(std::int32_t key) const override;
    int findRecordByInt64(std::int64_t key) const override;
    int getIndexColumn() const override { return m_header.indexColumn; }
    const char* getFieldNameChecked(unsigned field) const override;
    unsigned getRecordCount() const override { return m_header.recordCount; }
    unsigned getFieldCount() const override { return m_header.fieldCount; }

    bool isNull(unsigned record, unsigned field) const;

private:
    struct Raw;
    class Source;

    void unload();
    bool load(Source& source, const char* path);
    const char* validate() const;
    bool inRange(unsigned record, unsigned field) const;
    const TDBCFieldDesc& desc(unsigned field) const;
    const std::uint8_t* fieldData(unsigned record, unsigned field) const;
    bool valueEntry(unsigned record, unsigned field, unsigned size, const std::uint8_t** entry) const;
    Raw readRaw(unsigned record, unsigned field, int type) const;
    bool cellValue(unsigned record, unsigned field, int& type, Raw& raw) const;
    void lossy(const char* getter, const char* from, const char* to, unsigned record, unsigned field) const;
    void unknownType(const char* getter, unsigned record, unsigned field) const;
    template <class T, class Parse>
    T parsed(const Raw& raw, Parse parse, const char* failedFormat, unsigned record, unsigned field, T def) const;
    const char* stringAt(std::uint32_t offset) const;
    template <class Less, class Equal> int find(Less less, Equal equal, unsigned keyBytes) const;

    TDBCHeader m_header;
    std::unique_ptr<std::uint8_t[]> m_block;
    const std::uint8_t* m_descriptors = nullptr;
    const std::uint8_t* m_records = nullptr;
    const std::uint8_t* m_strings = nullptr;
    std::uint32_t m_valueTableCount = 0;
    const std::uint8_t* m_valueTables = nullptr;
    const std::uint8_t* m_valueArea = nullptr;
    std::uint64_t m_valueAreaSize = 0;
    std::string m_fileName;
    std::vector<std::uint32_t> m_fieldOffsets;
};

// A table made on the base library's shared pool; give it back with release().
ITDBCFile* createTDBCFile();
} // namespace Tessel
