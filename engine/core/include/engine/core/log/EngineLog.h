#pragma once
#include <string>

namespace Ogre
{
// Engine log levels.
enum EngineLogLevel : int
{
    ENGINE_LOG_NORMAL = 2,
    ENGINE_LOG_CRITICAL = 3,
    ENGINE_LOG_ERROR = 4,
};

// Writes a line through the engine log manager's default log (OGRE's log manager when
// only that one exists); does nothing when there is no log manager or default log.
// Keeps OGRE's headers out of the engine sources that only log.
void engineLog(int level, const std::string& message, bool maskDebug = false);
} // namespace Ogre
