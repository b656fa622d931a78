#include "engine/core/thread/Thread.h"

#include "engine/core/thread/Runnable.h"
#include "engine/core/thread/ThreadLocalStorage.h"

#include <Poco/Exception.h>
#include <Poco/Runnable.h>
#include <Poco/Thread.h>

#include <atomic>
#include <mutex>
#include <stdexcept>

namespace Ogre
{
namespace
{
thread_local Thread* t_current = nullptr;

std::atomic<std::int32_t> s_nextId{1};

Poco::Thread::Priority toPoco(Thread::Priority priority)
{
    switch (priority)
    {
    case Thread::PRIO_LOWEST:
        return Poco::Thread::PRIO_LOWEST;
    case Thread::PRIO_LOW:
        return Poco::Thread::PRIO_LOW;
    case Thread::PRIO_HIGH:
        return Poco::Thread::PRIO_HIGH;
    case Thread::PRIO_HIGHEST:
        return Poco::Thread::PRIO_HIGHEST;
    default:
        return Poco::Thread::PRIO_NORMAL;
    }
}
} // namespace

struct Thread::Impl : public Poco::Runnable
{
    Thread* owner = nullptr;
    Ogre::Runnable* target = nullptr;
    Poco::Thread thread;
    std::int32_t id = 0;
    std::string name;
    Priority priority = PRIO_NORMAL;
    std::mutex lock;
    std::unique_ptr<ThreadLocalStorage> storage;

    void run() override
    {
        t_current = owner;
        target->run();
        t_current = nullptr;
    }
};

Thread::Thread() : mImpl(new Impl)
{
    mImpl->owner = this;
    mImpl->id = s_nextId.fetch_add(1);
    mImpl->name = "#" + std::to_string(mImpl->id);
}

Thread::Thread(const std::string& name) : Thread()
{
    if (!name.empty())
        mImpl->name = name;
}

Thread::~Thread()
{
    if (mImpl->thread.isRunning())
        mImpl->thread.join();
}

std::int32_t Thread::getId() const
{
    return mImpl->id;
}

const std::string& Thread::getName() const
{
    return mImpl->name;
}

void Thread::setPriority(Priority priority)
{
    std::lock_guard<std::mutex> guard(mImpl->lock);
    if (priority == mImpl->priority)
        return;
    try
    {
        mImpl->thread.setPriority(toPoco(priority));
    }
    catch (const Poco::Exception&)
    {
        throw std::runtime_error("ccannot set thread priorit");
    }
    mImpl->priority = priority;
}

Thread::Priority Thread::getPriority() const
{
    std::lock_guard<std::mutex> guard(mImpl->lock);
    return mImpl->priority;
}

void Thread::start(Runnable& target)
{
    std::lock_guard<std::mutex> guard(mImpl->lock);
    if (mImpl->thread.isRunning())
        throw std::runtime_error("thread already running");
    mImpl->target = &target;
    mImpl->thread.setName(mImpl->name);
    try
    {
        mImpl->thread.start(*mImpl);
    }
    catch (const Poco::Exception& e)
    {
        throw std::runtime_error(e.displayText());
    }
}

void Thread::join()
{
    mImpl->thread.join();
}

void Thread::join(long milliseconds)
{
    if (!mImpl->thread.tryJoin(milliseconds))
        throw std::runtime_error("time out");
}

bool Thread::isRunning() const
{
    return mImpl->thread.isRunning();
}

Thread* Thread::current()
{
    return t_current;
}

ThreadLocalStorage& Thread::getStorage()
{
    if (!mImpl->storage)
        mImpl->storage.reset(new ThreadLocalStorage);
    return *mImpl->storage;
}

ThreadLocalStorage* Thread::getStorageIfAny() const
{
    return mImpl->storage.get();
}

void Thread::clearStorage()
{
    mImpl->storage.reset();
}
} // namespace Ogre
