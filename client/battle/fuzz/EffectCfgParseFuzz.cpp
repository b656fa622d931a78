// The effect definition parser against arbitrary bytes: whatever it accepts
// has a type the vocabulary can give, and whatever it refuses is left fresh.
#include "../src/EffectCfgTable.h"
#include "client/battle/EffectCfgParse.h"
#include "client/battle/EffectCfgRecord.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

namespace
{
const std::set<int>& knownTypes()
{
    static const std::set<int> types = [] {
        std::set<int> all{0};
        for (const EffectCfgTable::Row& row : EffectCfgTable::rows())
            for (int type : EffectCfgTable::typesOf(row))
                all.insert(type);
        return all;
    }();
    return types;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string definition(reinterpret_cast<const char*>(data), size);
    EffectCfgRecord record;
    const bool accepted = EffectCfgParse::parse(definition.c_str(), record);
    if (accepted && !knownTypes().count(record.type))
        std::abort();
    if (!accepted && (record.type != 0 || !record.params.empty() || !record.text.empty()))
        std::abort();
    return 0;
}
