#include "engine/core/exception/EngineException.h"

#include "engine/core/exception/ExceptionStackWalker.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/log/LogManager.h"

namespace Ogre
{
std::string engineExceptionText(int number, const char* typeName, const std::string& description,
                                const std::string& source, const char* file, long line)
{
    std::string text = "OGRE EXCEPTION(" + std::to_string(number) + ":" + (typeName ? typeName : "") +
                       "): " + description + " in " + source;
    if (line > 0)
        text += std::string(" at ") + (file ? file : "") + " (line " + std::to_string(line) + ")";
    return text;
}

void reportEngineException(const std::string& fullDescription)
{
    engineLog(ENGINE_LOG_ERROR, fullDescription, true);
    Ext::LogManager* manager = Ext::LogManager::getEngineSingletonPtr();
    if (!manager)
        return;
    const bool minidump = manager->getMinidump();
    const bool callStack = manager->getCallStackLog();
    if (minidump || callStack)
    {
        ExceptionStackWalker walker;
        walker.run(minidump, callStack);
    }
}
} // namespace Ogre
