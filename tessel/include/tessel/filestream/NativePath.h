#pragma once
#include <string>

namespace Tessel
{
// Paths in the data and the callers use '\'; the file system wants '/'.
std::string toNativePath(const char* path);
} // namespace Tessel
