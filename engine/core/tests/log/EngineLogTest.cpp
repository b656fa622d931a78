#include "engine/core/log/EngineLog.h"
#include "engine/core/log/LogManager.h"

#include "../EngineTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
class CountingListener : public Ogre::LogListener
{
public:
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool, const Ogre::String&,
                       bool&) override
    {
        lines.push_back(message);
        levels.push_back(static_cast<int>(level));
    }
    std::vector<std::string> lines;
    std::vector<int> levels;
};

TEST(EngineLogManager, ASecondLogBecomesTheDefault)
{
    EngineTest::ScopedWorkDir dir;
    Ogre::Ext::LogManager manager;
    EXPECT_EQ(Ogre::Ext::LogManager::getEngineSingletonPtr(), &manager);
    EXPECT_EQ(Ogre::LogManager::getSingletonPtr(), &manager);

    manager.logMessage(2, "before any log"); // no default log: nothing happens
    Ogre::Log* first = manager.createLog("first.log");
    Ogre::Log* second = manager.createLog("second.log");
    EXPECT_EQ(manager.getDefaultLog(), second);
    CountingListener firstLines, secondLines;
    first->addListener(&firstLines);
    second->addListener(&secondLines);

    manager.logMessage(3, "path error");
    Ogre::engineLog(Ogre::ENGINE_LOG_NORMAL, "through the helper");
    first->removeListener(&firstLines);
    second->removeListener(&secondLines);

    EXPECT_TRUE(firstLines.lines.empty());
    ASSERT_EQ(secondLines.lines.size(), 2u);
    EXPECT_EQ(secondLines.lines[0], "path error");
    EXPECT_EQ(secondLines.levels[0], 3);
    EXPECT_EQ(secondLines.levels[1], 2);
    // The log is a file named as given.
    EXPECT_TRUE(std::ifstream("second.log").good());
}

TEST(EngineLogManager, WithoutAManagerTheHelperDoesNothing)
{
    ASSERT_EQ(Ogre::LogManager::getSingletonPtr(), nullptr);
    Ogre::engineLog(Ogre::ENGINE_LOG_ERROR, "nobody listens");
    EXPECT_EQ(Ogre::Ext::LogManager::getEngineSingletonPtr(), nullptr);
}

TEST(EngineLogManager, AnyThreadMayLog)
{
    // OGRE is built here without locks of its own; the engine manager's lock keeps
    // concurrent lines whole.
    EngineTest::CapturedEngineLog log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back(
            [t]
            {
                for (int i = 0; i < 500; ++i)
                    Ogre::engineLog(Ogre::ENGINE_LOG_NORMAL,
                                    "thread " + std::to_string(t) + " line " + std::to_string(i));
            });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(log.lines().size(), 4000u);
}
} // namespace
