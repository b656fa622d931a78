#pragma once
// Reads or writes one scene chunk file (serialiser header, then the chunk) for the small
// serializers of the 2D scene: a damaged file or a failed write is a log line and false.
#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <OgreDataStream.h>
#include <OgreException.h>
#include <OgreResourceGroupManager.h>

#include <string>

namespace Ogre
{
namespace Scene2DFiles
{
template <class Target> bool importChunkFile(Target& target, const DataStreamPtr& stream, const char* who)
{
    try
    {
        Ext::StreamSerialiser serialiser(stream);
        target.read(serialiser);
        return true;
    }
    catch (const Exception& error)
    {
        engineLog(ENGINE_LOG_ERROR, std::string("[2D] ") + who + ": damaged file \"" +
                                        (stream ? stream->getName() : std::string()) + "\": " + error.getDescription());
        return false;
    }
}

template <class Target> bool exportChunkFile(const Target& target, const std::string& fileName, const char* who)
{
    try
    {
        DataStreamPtr stream = ResourceGroupManager::getSingleton().createResource(fileName);
        Ext::StreamSerialiser serialiser(stream);
        target.write(serialiser);
        return true;
    }
    catch (const Exception& error)
    {
        engineLog(ENGINE_LOG_ERROR,
                  std::string("[2D] ") + who + ": cannot write \"" + fileName + "\": " + error.getDescription());
        return false;
    }
}
} // namespace Scene2DFiles
} // namespace Ogre
