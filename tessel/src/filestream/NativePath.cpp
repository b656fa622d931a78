#include "tessel/filestream/NativePath.h"

#include <algorithm>

namespace Tessel
{
std::string toNativePath(const char* path)
{
    std::string p = path ? path : "";
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}
} // namespace Tessel
