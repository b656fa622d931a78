// The region table and the team-query scope table against arbitrary files: the
// first byte picks the table the rest is written as (the other file missing),
// then every region, scope and position read is looked up.
#include "../../../../tessel/fuzz/FuzzFiles.h"
#include "client/core/globalprovider/GlobalProvider.h"
#include "client/scenesystems/region/RegionManager.h"
#include "client/scene/IRegionData.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static GlobalProvider provider;
    const std::string path = FuzzFiles::write("region", data + 1, size - 1);
    const std::string none = path + ".none";
    RegionManager regions(provider, [] { return 0u; });
    if (data[0] % 2 == 0)
        regions.initializeFrom(path.c_str(), none.c_str());
    else
        regions.initializeFrom(none.c_str(), path.c_str());
    for (std::int32_t id = -2; id < 64; ++id)
        if (IRegionData* region = regions.getRegion(id))
            region->getClosePoint();
    for (const auto& scope : regions.getQueryScopes())
        for (const RegionQueryPosition& position : scope.second.positions)
            if (position.index >= 20 || position.mapIds.empty())
                __builtin_trap();
    return 0;
}
