#include "engine/core/thread/MainThread.h"

#include "engine/core/baseroot/BaseRoot.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"

#include <atomic>
#include <string>
#include <thread>

namespace Ogre
{
namespace Ext
{
bool MainThread::isCurrent()
{
    BaseRoot* root = BaseRoot::getSingletonPtr();
    if (!root || root->getMainThreadId() == std::thread::id())
        return true;
    return root->getMainThreadId() == std::this_thread::get_id();
}

void MainThread::require(const char* what)
{
    if (isCurrent())
        return;
    const std::string message = std::string(what) + " off the main thread";
#ifndef NDEBUG
    ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE, message, "MainThread::require");
#else
    static std::atomic<bool> logged{false};
    if (!logged.exchange(true))
        engineLog(ENGINE_LOG_ERROR, "[engine] " + message);
#endif
}
} // namespace Ext
} // namespace Ogre
