#include "engine/core/thread/Event.h"

#include "engine/core/exception/EngineException.h"

#include <Poco/Event.h>
#include <Poco/Exception.h>

#include <stdexcept>

namespace Ogre
{
struct Event::Impl
{
    Poco::Event event{Poco::Event::EVENT_AUTORESET};
};

namespace
{
[[noreturn]] void waitFailed(const Poco::Exception& e)
{
    ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR,
                  "wait for event failed , 错误信息：" + e.displayText() + "错误码：" +
                      std::to_string(e.code()),
                  "EventImpl::waitImpl");
}
} // namespace

Event::Event()
{
    try
    {
        mImpl.reset(new Impl);
    }
    catch (const Poco::Exception&)
    {
        throw std::runtime_error("cannot create event");
    }
}

Event::~Event() = default;

void Event::set()
{
    mImpl->event.set();
}

void Event::reset()
{
    mImpl->event.reset();
}

void Event::wait()
{
    try
    {
        mImpl->event.wait();
    }
    catch (const Poco::Exception& e)
    {
        waitFailed(e);
    }
}

bool Event::wait(long milliseconds)
{
    try
    {
        return mImpl->event.tryWait(milliseconds + 1);
    }
    catch (const Poco::Exception& e)
    {
        waitFailed(e);
    }
}
} // namespace Ogre
