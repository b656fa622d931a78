#include "engine/core/archive/ResourceGroupsBridge.h"

#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/log/EngineLog.h"
#include "tessel/filestream/ResourceInputStream.h"

#include <OgreException.h>

namespace Ogre
{
bool ResourceGroupsBridge::resourceExists(const char* path)
{
    return path && mManager.resourceExists(path);
}

Tessel::IResourceInputStream* ResourceGroupsBridge::openResource(const char* path)
{
    if (!path)
        return nullptr;
    try
    {
        Ext::DataStreamPtr stream = mManager.openResource(path);
        if (!stream)
        {
            engineLog(ENGINE_LOG_ERROR, std::string("ResourceGroupsBridge::openResource: no stream for ") + path);
            return nullptr;
        }
        // Read to the end: a stream may not know its size.
        std::string bytes;
        bytes.reserve(stream->size());
        char chunk[16 * 1024];
        while (std::size_t got = stream->read(chunk, sizeof(chunk)))
            bytes.append(chunk, got);
        return Tessel::ResourceInputStream::fromMemory(std::move(bytes));
    }
    catch (const Ogre::Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, std::string("ResourceGroupsBridge::openResource: ") + path + ": " + e.getDescription());
        return nullptr;
    }
}
} // namespace Ogre
