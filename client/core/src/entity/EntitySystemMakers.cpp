#include "client/core/entity/EntitySystemMakers.h"

namespace
{
EntitySystemMakers::Maker* table()
{
    static EntitySystemMakers::Maker makers[EntitySystemMakers::KindLimit] = {};
    return makers;
}
} // namespace

bool EntitySystemMakers::set(std::int32_t systemKind, Maker maker)
{
    if (systemKind < 0 || systemKind >= KindLimit)
        return false;
    table()[systemKind] = maker;
    return true;
}

EntitySystemMakers::Maker EntitySystemMakers::get(std::int32_t systemKind)
{
    return systemKind >= 0 && systemKind < KindLimit ? table()[systemKind] : nullptr;
}

void EntitySystemMakers::clear()
{
    for (std::int32_t kind = 0; kind < KindLimit; ++kind)
        table()[kind] = nullptr;
}
