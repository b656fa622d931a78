#include "../PackageTestSupport.h"

#include "engine/core/settings/ConfigFile.h"

#include <OgreException.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs section(Ogre::Ext::ConfigFile& config, const std::string& name)
{
    Pairs pairs;
    for (const auto& setting : config.getSettings(name))
        pairs.emplace_back(setting.first, setting.second);
    return pairs;
}

TEST(ConfigFile, LinesSplitAtTheFirstSeparator)
{
    EngineTest::ScopedWorkDir folder;
    EngineTest::CapturedEngineLog log;
    PackageTest::makeFolder("sub");
    PackageTest::writeFile("sub/a.cfg", "a = b = c\nkey=\nword\n# note\n@x=1\n[S\n"
                                        "[One]\nx:1\n[Two]\ny\t2\n[One]\nx = 3\n");
    Ogre::Ext::ConfigFile config;
    config.load("sub\\a.cfg"); // the engine's paths use '\'
    EXPECT_EQ(section(config, ""), (Pairs{{"a", "b = c"}, {"key", ""}}));
    EXPECT_EQ(section(config, "One"), (Pairs{{"x", "1"}, {"x", "3"}}));
    EXPECT_EQ(section(config, "Two"), (Pairs{{"y", "2"}}));
    EXPECT_EQ(config.getSettingsBySection().size(), 3u);

    PackageTest::writeFile("b.cfg", "only=1\n");
    config.load("b.cfg");
    EXPECT_EQ(section(config, ""), (Pairs{{"only", "1"}}));
    EXPECT_EQ(config.getSettingsBySection().size(), 1u);
}

TEST(ConfigFile, FailuresLeaveTheSettingsAlone)
{
    EngineTest::ScopedWorkDir folder;
    EngineTest::CapturedEngineLog log;
    PackageTest::writeFile("a.cfg", "k=v\n");
    Ogre::Ext::ConfigFile config;
    config.load("a.cfg");
    try
    {
        config.load("config\\none.cfg");
        ADD_FAILURE();
    }
    catch (const Ogre::FileNotFoundException& failure)
    {
        EXPECT_EQ(failure.getDescription(), "'config\\none.cfg' file not found!");
        EXPECT_EQ(failure.getSource(), "ConfigFile::load");
    }
    EXPECT_EQ(config.getSetting("k"), "v");
    try
    {
        config.getSettingsIterator("nope");
        ADD_FAILURE();
    }
    catch (const Ogre::ItemIdentityException& failure)
    {
        EXPECT_EQ(failure.getDescription(), "Cannot find section nope");
    }
}
} // namespace
