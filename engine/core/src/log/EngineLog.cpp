#include "engine/core/log/EngineLog.h"

#include "engine/core/log/LogManager.h"

namespace Ogre
{
void engineLog(int level, const std::string& message, bool maskDebug)
{
    if (Ext::LogManager* engine = Ext::LogManager::getEngineSingletonPtr())
    {
        engine->logMessage(level, message, maskDebug);
        return;
    }
    if (Ogre::LogManager* ogre = Ogre::LogManager::getSingletonPtr())
    {
        if (ogre->getDefaultLog())
            ogre->logMessage(message, static_cast<LogMessageLevel>(level), maskDebug);
    }
}
} // namespace Ogre
