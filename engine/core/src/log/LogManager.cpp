#include "engine/core/log/LogManager.h"

#include <atomic>

namespace Ogre
{
namespace Ext
{
namespace
{
std::atomic<LogManager*> s_engineLogManager{nullptr};
}

LogManager::LogManager()
{
    s_engineLogManager.store(this, std::memory_order_release);
}

LogManager::~LogManager()
{
    s_engineLogManager.store(nullptr, std::memory_order_release);
}

LogManager* LogManager::getEngineSingletonPtr()
{
    return s_engineLogManager.load(std::memory_order_acquire);
}

Log* LogManager::createLog(const std::string& name)
{
    Platform::CriticalSectionGuard guard(mLock);
    return Ogre::LogManager::createLog(name, true);
}

void LogManager::logMessage(int level, const std::string& message, bool maskDebug)
{
    Platform::CriticalSectionGuard guard(mLock);
    if (mDefaultLog)
        mDefaultLog->logMessage(message, static_cast<LogMessageLevel>(level), maskDebug);
}

void LogManager::setMinidump(bool on)
{
    Platform::CriticalSectionGuard guard(mLock);
    mMinidump = on;
}

bool LogManager::getMinidump() const
{
    Platform::CriticalSectionGuard guard(mLock);
    return mMinidump;
}

void LogManager::setCallStackLog(bool on)
{
    Platform::CriticalSectionGuard guard(mLock);
    mCallStackLog = on;
}

bool LogManager::getCallStackLog() const
{
    Platform::CriticalSectionGuard guard(mLock);
    return mCallStackLog;
}

void LogManager::setDumpDirectory(const std::string& folder)
{
    Platform::CriticalSectionGuard guard(mLock);
    mDumpDirectory = folder;
}

std::string LogManager::getDumpDirectory() const
{
    Platform::CriticalSectionGuard guard(mLock);
    return mDumpDirectory;
}

void LogManager::setDumpName(const std::string& name)
{
    Platform::CriticalSectionGuard guard(mLock);
    mDumpName = name;
}

std::string LogManager::getDumpName() const
{
    Platform::CriticalSectionGuard guard(mLock);
    return mDumpName;
}
} // namespace Ext
} // namespace Ogre
