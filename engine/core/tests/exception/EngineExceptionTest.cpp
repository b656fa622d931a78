#include "engine/core/exception/EngineException.h"
#include "engine/core/exception/CrashException.h"
#include "engine/core/exception/ExceptionStackWalker.h"

#include "../EngineTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
using InternalError = Ogre::EngineException<Ogre::InternalErrorException>;

const char* const TIMING_PREFIX = "保存dump log成功，耗时:";

bool isTimingLine(const std::string& text)
{
    const std::string suffix = "毫秒";
    return text.rfind(TIMING_PREFIX, 0) == 0 && text.size() > suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool hasDumpFile(const std::string& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (entry.path().extension() == ".dmp")
            return true;
    }
    return false;
}

TEST(EngineException, WithoutDumpFlagsOnlyTheDescriptionIsLogged)
{
    EngineTest::CapturedEngineLog log;
    const InternalError error(7, "d", "s", "f", 3);
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "OGRE EXCEPTION(7:InternalErrorException): d in s at f (line 3)");
    EXPECT_EQ(lines[0].level, 4);
    EXPECT_TRUE(lines[0].maskDebug);
    EXPECT_EQ(error.getFullDescription(), lines[0].text);
    EXPECT_STREQ(error.what(), lines[0].text.c_str());
    EXPECT_EQ(error.getNumber(), 7);

    // Copies (as a throw makes) neither log nor dump.
    const InternalError copy(error);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(copy.getFullDescription(), error.getFullDescription());
}

TEST(EngineException, LineZeroLeavesOutTheLocation)
{
    EXPECT_EQ(Ogre::engineExceptionText(9, "UnimplementedException", "no", "Archive::create", "x.cpp", 0),
              "OGRE EXCEPTION(9:UnimplementedException): no in Archive::create");
}

TEST(EngineException, RaisedAndCaughtAsOgresClasses)
{
    EngineTest::CapturedEngineLog log;
    try
    {
        ENGINE_EXCEPT(ItemIdentityException, Ogre::ENGINE_ERR_ITEM_NOT_FOUND, "missing", "Test::raise");
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ(e.getDescription(), "missing");
        EXPECT_EQ(e.getSource(), "Test::raise");
        EXPECT_EQ(e.getFullDescription().rfind(
                      "OGRE EXCEPTION(5:ItemIdentityException): missing in Test::raise at ", 0),
                  0u);
    }
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(EngineException, CrashExceptionIsARuntimeAssertion)
{
    EngineTest::CapturedEngineLog log;
    try
    {
        throw Ogre::CrashException(Ogre::ENGINE_ERR_CRASH_LOADING, "package", "FilePackage::load", "p.cpp",
                                   9);
    }
    catch (const Ogre::RuntimeAssertionException& e)
    {
        EXPECT_EQ(
            e.getFullDescription(),
            "OGRE EXCEPTION(11:RuntimeAssertionException): package in FilePackage::load at p.cpp (line 9)");
        EXPECT_NE(dynamic_cast<const Ogre::CrashException*>(&e), nullptr);
    }
    ASSERT_EQ(log.lines().size(), 1u);
}

TEST(EngineException, WithoutLogManagerNothingIsLoggedOrDumped)
{
    ASSERT_EQ(Ogre::LogManager::getSingletonPtr(), nullptr);
    const InternalError error(7, "d", "s", "f", 3);
    EXPECT_EQ(error.getFullDescription(), "OGRE EXCEPTION(7:InternalErrorException): d in s at f (line 3)");
}

// A log manager whose dumps would go to a fresh working folder.
class ExceptionDump : public ::testing::Test
{
protected:
    void SetUp() override
    {
        log.manager().setDumpDirectory(dir.path());
        log.manager().setDumpName("Client");
    }

    EngineTest::ScopedWorkDir dir;
    EngineTest::CapturedEngineLog log;
};

TEST_F(ExceptionDump, CallStackFlagLogsTheStackThenTheTiming)
{
    log.manager().setCallStackLog(true);

    const InternalError error(7, "d", "s", "f", 3);

    const auto lines = log.lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front().text, error.getFullDescription());
    EXPECT_TRUE(isTimingLine(lines.back().text)) << lines.back().text;
    bool showsThisFile = false;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i)
    {
        EXPECT_EQ(lines[i].level, 2);
        EXPECT_FALSE(isTimingLine(lines[i].text));
        showsThisFile |= lines[i].text.find("EngineExceptionTest.cpp") != std::string::npos;
    }
    std::string all;
    for (const auto& line : lines)
        all += line.text + "\n";
    EXPECT_TRUE(showsThisFile) << "no frame shows the raising code:\n" << all;
    EXPECT_FALSE(hasDumpFile(dir.path()));
}

TEST_F(ExceptionDump, MinidumpFlagWritesTheTextDumpOnly)
{
    log.manager().setMinidump(true);

    const InternalError error(7, "d", "s", "f", 3);

    const auto lines = log.lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_NE(lines[1].text.find(dir.path() + "/Client.dmp not written"), std::string::npos) << lines[1].text;
    EXPECT_TRUE(isTimingLine(lines.back().text));
    EXPECT_FALSE(hasDumpFile(dir.path()));
}

TEST_F(ExceptionDump, WalkerCopiesTheDumpNamesOfTheLogManager)
{
    const Ogre::ExceptionStackWalker walker;
    EXPECT_EQ(walker.getDumpDirectory(), dir.path());
    EXPECT_EQ(walker.getDumpName(), "Client");
}
} // namespace
