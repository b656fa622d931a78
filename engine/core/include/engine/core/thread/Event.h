#pragma once
#include <memory>

namespace Ogre
{
// An automatic-reset event (Poco's underneath), created unsignalled.
class Event
{
public:
    // std::runtime_error("cannot create event") when the system refuses.
    Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event();

    void set();
    void reset();
    // Waits until signalled.
    void wait();
    // Waits milliseconds + 1; true when signalled, false on time-out.
    bool wait(long milliseconds);

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};
} // namespace Ogre
