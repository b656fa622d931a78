#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace Ogre
{
class Runnable;
class ThreadLocalStorage;

// The engine's thread (Poco's thread underneath): a process-wide unique id from 1, a
// name ("#id" unless given), a priority and its own thread-local table.
class Thread
{
public:
    enum Priority
    {
        PRIO_LOWEST,
        PRIO_LOW,
        PRIO_NORMAL,
        PRIO_HIGH,
        PRIO_HIGHEST,
    };

    Thread();
    explicit Thread(const std::string& name);
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
    // Joins a thread that still runs, then deletes the thread-local table.
    ~Thread();

    std::int32_t getId() const;
    const std::string& getName() const;

    // Records the priority and, while the thread runs, passes it on; the same value
    // again does nothing. A refusal raises std::runtime_error("ccannot set thread priorit").
    void setPriority(Priority priority);
    Priority getPriority() const;

    // Runs target.run() on a new thread; std::runtime_error("thread already running")
    // while the thread still runs.
    void start(Runnable& target);
    void join();
    // std::runtime_error("time out") when the thread has not ended in time.
    void join(long milliseconds);
    bool isRunning() const;

    // The engine thread the caller runs on, null for any other thread.
    static Thread* current();

    // This thread's table (created on first use) and its deletion.
    ThreadLocalStorage& getStorage();
    ThreadLocalStorage* getStorageIfAny() const;
    void clearStorage();

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};
} // namespace Ogre
