#pragma once
#include <string>

namespace Tessel
{
// An entry of the global named-entry registry. The registering constructor
// enters a copy into GlobalData and learns its position; copies do not register.
class SingleNameEntry
{
public:
    SingleNameEntry(int key1, int key2, int key3, const char* name);
    SingleNameEntry(const SingleNameEntry&) = default;
    SingleNameEntry& operator=(const SingleNameEntry&) = default;

    int index = -1;
    int key1 = 0;
    int key2 = 0;
    int key3 = 0;
    std::string name;

private:
    friend class GlobalData;
    SingleNameEntry() = default;
};
} // namespace Tessel
