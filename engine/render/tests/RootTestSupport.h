#pragma once
// Helpers shared by the render layer's root tests.
#include "../../core/tests/EngineTestSupport.h"

#include <OgreLog.h>
#include <OgreLogManager.h>

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace RenderTest
{
using EngineTest::ScopedWorkDir;

// Keeps the lines of the default log while it lives.
class LogLines : public Ogre::LogListener
{
public:
    LogLines() : m_log(Ogre::LogManager::getSingleton().getDefaultLog()) { m_log->addListener(this); }
    ~LogLines() override { m_log->removeListener(this); }

    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.push_back(message);
    }

    int count(const std::string& part)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        int found = 0;
        for (const auto& line : m_lines)
            found += line.find(part) != std::string::npos ? 1 : 0;
        return found;
    }

private:
    Ogre::Log* m_log;
    std::mutex m_lock;
    std::vector<std::string> m_lines;
};
} // namespace RenderTest
