#pragma once
#include <cstdint>
#include <string>

namespace Tessel
{
// A binary data table (".dbc", starting with "TDBC"). Tables made by
// createTDBCFile are given back with release.
class ITDBCFile
{
public:
    virtual void release() = 0;
    virtual bool open(const char* path, const char* group) = 0;
    virtual bool openFile(const char* path) = 0;
    virtual const char* getFileName() const = 0;
    virtual std::string getString(unsigned record, unsigned field, const std::string& def) const = 0;
    virtual bool getBoolean(unsigned record, unsigned field, bool def) const = 0;
    virtual float getFloat(unsigned record, unsigned field, float def) const = 0;
    virtual std::int32_t getInt32(unsigned record, unsigned field, std::int32_t def) const = 0;
    virtual std::int64_t getInt64(unsigned record, unsigned field, std::int64_t def) const = 0;
    virtual const char* getFieldName(unsigned field) const = 0;
    virtual int getFieldType(unsigned field) const = 0;
    virtual int findRecordByFloat(float key) const = 0;
    virtual int findRecordByString(const char* key) const = 0;
    virtual int findRecordByInt(std::int32_t key) const = 0;
    virtual int findRecordByInt64(std::int64_t key) const = 0;
    virtual int getIndexColumn() const = 0;
    virtual const char* getFieldNameChecked(unsigned field) const = 0;
    virtual unsigned getRecordCount() const = 0;
    virtual unsigned getFieldCount() const = 0;

protected:
    ~ITDBCFile() = default;
};
} // namespace Tessel
