#include "engine/core/exception/ExceptionStackWalker.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/log/LogManager.h"

#include <OgreStringConverter.h>
#include <OgreTimer.h>

namespace Ogre
{
ExceptionStackWalker::ExceptionStackWalker()
{
    if (Ext::LogManager* manager = Ext::LogManager::getEngineSingletonPtr())
    {
        mDumpDirectory = manager->getDumpDirectory();
        mDumpName = manager->getDumpName();
    }
}

ExceptionStackWalker::~ExceptionStackWalker() = default;

void ExceptionStackWalker::run(bool writeMinidump, bool writeCallStackLog)
{
    if (!writeMinidump && !writeCallStackLog)
        return;
    if (writeMinidump)
        engineLog(ENGINE_LOG_NORMAL, "no minidump writer on this platform: " + mDumpDirectory + "/" +
                                         mDumpName + ".dmp not written, the call stack is logged instead");
    Timer timer;
    const std::uint64_t start = timer.getMicroseconds();
    // Leave out the frames of this walk and of the exception's construction.
    showCallstack(1);
    const std::uint64_t elapsed = timer.getMicroseconds() - start;
    engineLog(ENGINE_LOG_NORMAL,
              "保存dump log成功，耗时:" + StringConverter::toString(float(elapsed) / 1000.0f) + "毫秒");
}

void ExceptionStackWalker::onOutput(const char* text)
{
    Ext::LogManager* manager = Ext::LogManager::getEngineSingletonPtr();
    if (!manager)
        return;
    Platform::CriticalSectionGuard guard(manager->getLock());
    manager->logMessage(ENGINE_LOG_NORMAL, mPrefix + text, false);
}
} // namespace Ogre
