#pragma once
// Helpers shared by the engine core's test programs.
#include "engine/core/log/LogManager.h"

#include <OgreLog.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace EngineTest
{
// A fresh folder that is the working directory for the life of the object.
class ScopedWorkDir
{
public:
    ScopedWorkDir()
    {
        char previous[PATH_MAX];
        if (getcwd(previous, sizeof(previous)))
            m_previous = previous;
        char pattern[] = "/tmp/korv_engine_XXXXXX";
        const char* made = mkdtemp(pattern);
        EXPECT_NE(made, nullptr);
        m_path = made ? made : "/tmp";
        EXPECT_EQ(chdir(m_path.c_str()), 0);
    }
    ~ScopedWorkDir()
    {
        if (!m_previous.empty() && chdir(m_previous.c_str()) != 0)
            ADD_FAILURE() << "cannot return to " << m_previous;
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_previous;
    std::string m_path;
};

struct LoggedLine
{
    std::string text;
    int level;
    bool maskDebug;
};

// The engine log manager with a default log that writes no file and keeps its lines.
class CapturedEngineLog : public Ogre::LogListener
{
public:
    CapturedEngineLog()
    {
        m_log = m_manager.Ogre::LogManager::createLog("captured.log", true, false, true);
        m_log->addListener(this);
    }
    ~CapturedEngineLog() override { m_log->removeListener(this); }

    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool maskDebug,
                       const Ogre::String&, bool&) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.push_back({message, static_cast<int>(level), maskDebug});
    }

    std::vector<LoggedLine> lines()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_lines;
    }

    Ogre::Ext::LogManager& manager() { return m_manager; }

private:
    Ogre::Ext::LogManager m_manager;
    Ogre::Log* m_log = nullptr;
    std::mutex m_lock;
    std::vector<LoggedLine> m_lines;
};
} // namespace EngineTest
