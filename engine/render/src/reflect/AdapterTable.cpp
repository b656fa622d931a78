#include "engine/render/reflect/AdapterTable.h"

#include "engine/render/reflect/RenderObjectAdapter.h"

#include <unordered_map>
#include <vector>

namespace Ogre
{
namespace Ext
{
namespace
{
struct Entry
{
    RenderObjectAdapter* adapter;
    const void* group;
};

std::unordered_map<const void*, Entry>& table()
{
    static auto* entries = new std::unordered_map<const void*, Entry>();
    return *entries;
}
} // namespace

RenderObjectAdapter* AdapterTable::find(const void* target)
{
    auto found = table().find(target);
    return found == table().end() ? nullptr : found->second.adapter;
}

RenderObjectAdapter* AdapterTable::obtain(const void* target, const void* group, const Maker& make)
{
    if (!target)
        return nullptr;
    if (RenderObjectAdapter* adapter = find(target))
        return adapter;
    RenderObjectAdapter* adapter = make();
    if (adapter)
        table()[target] = Entry{adapter, group ? group : target};
    return adapter;
}

void AdapterTable::drop(const void* target)
{
    auto found = table().find(target);
    if (found == table().end())
        return;
    RenderObjectAdapter* adapter = found->second.adapter;
    table().erase(found);
    delete adapter;
}

void AdapterTable::dropGroup(const void* group)
{
    std::vector<RenderObjectAdapter*> doomed;
    for (auto it = table().begin(); it != table().end();)
    {
        if (it->second.group == group || it->first == group)
        {
            doomed.push_back(it->second.adapter);
            it = table().erase(it);
        }
        else
            ++it;
    }
    for (RenderObjectAdapter* adapter : doomed)
        delete adapter;
}

void AdapterTable::move(const void* from, const void* to, const void* group)
{
    auto found = table().find(from);
    if (found == table().end())
        return;
    Entry entry = found->second;
    table().erase(found);
    entry.group = group ? group : to;
    entry.adapter->retarget(const_cast<void*>(to));
    table()[to] = entry;
}

std::size_t AdapterTable::size()
{
    return table().size();
}

void AdapterTable::clear()
{
    std::vector<RenderObjectAdapter*> doomed;
    for (auto& item : table())
        doomed.push_back(item.second.adapter);
    table().clear();
    for (RenderObjectAdapter* adapter : doomed)
        delete adapter;
}
} // namespace Ext
} // namespace Ogre
