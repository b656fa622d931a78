#include "engine/sceneobjects/SelectorResultObject.h"

#include <map>
#include <mutex>

namespace Ogre
{
namespace
{
struct Registry
{
    std::mutex lock;
    std::map<TOgreName, SelectorResultObjectPtr> entries;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}
} // namespace

SelectorResultObjectPtr acquireSelectorResult(const TOgreName& name)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> hold(r.lock);
    SelectorResultObjectPtr& entry = r.entries[name];
    if (!entry)
        entry = std::make_shared<SelectorResultObject>(name);
    return entry;
}

void releaseSelectorResult(SelectorResultObjectPtr& holder)
{
    if (!holder)
        return;
    {
        // Counted under the lock: another thread may acquire the name meanwhile.
        Registry& r = registry();
        std::lock_guard<std::mutex> hold(r.lock);
        auto it = r.entries.find(holder->getName());
        if (it != r.entries.end() && it->second == holder && holder.use_count() <= 2)
            r.entries.erase(it);
    }
    holder.reset();
}

std::size_t getSelectorResultCount()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> hold(r.lock);
    return r.entries.size();
}
} // namespace Ogre
