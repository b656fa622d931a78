#include "engine/core/object/ExternalClassInfo.h"

#include <map>
#include <mutex>
#include <typeindex>

namespace Ogre
{
namespace
{
struct ExternalRecords
{
    std::mutex lock;
    std::map<std::type_index, const ClassInfo*> records;
};

// Never destroyed: lookups may come from static destructors of other libraries.
ExternalRecords& externalRecords()
{
    static ExternalRecords* records = new ExternalRecords;
    return *records;
}
} // namespace

void ExternalClassInfo::bind(const std::type_info& type, const ClassInfo* record)
{
    ExternalRecords& table = externalRecords();
    std::lock_guard<std::mutex> guard(table.lock);
    table.records[std::type_index(type)] = record;
}

void ExternalClassInfo::unbind(const std::type_info& type)
{
    ExternalRecords& table = externalRecords();
    std::lock_guard<std::mutex> guard(table.lock);
    table.records.erase(std::type_index(type));
}

const ClassInfo* ExternalClassInfo::find(const std::type_info& type)
{
    ExternalRecords& table = externalRecords();
    std::lock_guard<std::mutex> guard(table.lock);
    auto it = table.records.find(std::type_index(type));
    return it == table.records.end() ? nullptr : it->second;
}
} // namespace Ogre
