#pragma once
#include "tessel/log/ILogger.h"
#include "tessel/log/LogManager.h"

namespace Tessel
{
// Accepts every source.
struct LogPolicyAll
{
    static bool accepts(const char*) { return true; }
};

// Registers the logger with the manager for all sources at level 1 while it lives.
class RegisterLoggerToTraceManager
{
public:
    void registerOn(ILogger* logger) { setRegistered(logger, true, 1, false); }
    void unregister(ILogger* logger) { setRegistered(logger, false, 1, false); }
    void setRegistered(ILogger* logger, bool on, int level, bool perSource)
    {
        if (on)
        {
            if (m_registered)
                LogManager::instance().unregisterLogger(logger);
            LogManager::instance().registerLogger(logger, level, perSource);
        }
        else if (m_registered)
            LogManager::instance().unregisterLogger(logger);
        m_registered = on;
    }
    bool isRegistered() const { return m_registered; }

private:
    bool m_registered = false;
};

template <class Policy, class Writer, class Registration>
class LoggerBaseT : public ILogger
{
public:
    LoggerBaseT() { m_registration.registerOn(this); }
    ~LoggerBaseT() override { m_registration.unregister(this); }
    LoggerBaseT(const LoggerBaseT&) = delete;
    LoggerBaseT& operator=(const LoggerBaseT&) = delete;

    void write(int level, const char* line) override { m_writer.write(line, level); }
    bool accepts(const char* sourceName) override { return Policy::accepts(sourceName); }
    void setRegistered(bool on, int level, bool perSource) { m_registration.setRegistered(this, on, level, perSource); }

    Writer& writer() { return m_writer; }

private:
    Writer m_writer;
    Registration m_registration;
};
} // namespace Tessel
