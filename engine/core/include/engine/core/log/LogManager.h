#pragma once
#include "platform/thread/CriticalSection.h"

#include <OgreLogManager.h>

#include <string>

namespace Ogre
{
namespace Ext
{
// The engine's log manager: OGRE's, with the engine's additions. OGRE 1.12 is built
// here without its own locks, so every engine operation runs under this manager's
// critical section and any thread may log. Being an Ogre::LogManager, it is the
// singleton OGRE's Root finds and uses.
class LogManager : public Ogre::LogManager
{
public:
    LogManager();
    ~LogManager();

    // The engine log manager, null when none exists.
    static LogManager* getEngineSingletonPtr();

    // Creates a log written to the file of that name and makes it the default log,
    // also when there is one already.
    Log* createLog(const std::string& name);

    // Writes through the default log at a numeric level (2 normal, 3 critical, 4 error);
    // nothing without a default log.
    void logMessage(int level, const std::string& message, bool maskDebug = false);

    // Whether building an engine exception writes a minidump and a call-stack log.
    void setMinidump(bool on);
    bool getMinidump() const;
    void setCallStackLog(bool on);
    bool getCallStackLog() const;
    void setDumpDirectory(const std::string& folder);
    std::string getDumpDirectory() const;
    void setDumpName(const std::string& name);
    std::string getDumpName() const;

    Platform::CriticalSection& getLock() { return mLock; }

private:
    mutable Platform::CriticalSection mLock;
    bool mMinidump = false;
    bool mCallStackLog = false;
    std::string mDumpDirectory;
    std::string mDumpName;
};
} // namespace Ext
} // namespace Ogre
