#include "tessel/memory/SingleNameEntry.h"

#include "tessel/memory/GlobalData.h"

namespace Tessel
{
SingleNameEntry::SingleNameEntry(int k1, int k2, int k3, const char* text)
    : key1(k1), key2(k2), key3(k3), name(text ? text : "")
{
    if (GlobalData* data = GlobalData::instance())
        data->AddSingleName(k1, k2, k3, this, name);
}
} // namespace Tessel
