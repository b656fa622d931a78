#include "engine/core/name/TOgreName.h"
#include "engine/core/name/OgreNameGlobalData.h"

#include "../EngineTestSupport.h"

#include <OgreException.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

using Ogre::OgreNameGlobalData;
using Ogre::TOgreName;

namespace
{
TEST(NameHash, CrcOfTextIgnoresAsciiCase)
{
    EXPECT_EQ(OgreNameGlobalData::hashText("abc", 3), 0xCDC14898u);
    EXPECT_EQ(OgreNameGlobalData::hashText("ABC", 3), 0xCDC14898u);
    EXPECT_EQ(OgreNameGlobalData::hashText("", 0), 0u);
}

TEST(NamePool, PredefinedNamesHoldTheFirstIndices)
{
    const char* first[] = {"None",    "Entity",   "ParticleSystem", "SimpleRenderable",
                           "Default", "Unnamed_", "ComputeNode"};
    for (int i = 0; i < 7; ++i)
        EXPECT_STREQ(OgreNameGlobalData::getSingleton().getEntry(i)->text, first[i]);
    EXPECT_STREQ(OgreNameGlobalData::getSingleton().getEntry(41)->text, "_Auto_AniTrack_");
    EXPECT_GE(OgreNameGlobalData::getSingleton().getNameCount(), 42);
    EXPECT_EQ(TOgreName("ENTITY").getIndex(), 1);
    EXPECT_EQ(TOgreName("ENTITY").toString(), "Entity");
    EXPECT_EQ(TOgreName("computenode").getIndex(), 6);
}

TEST(NamePool, TrailingNumberBecomesTheInstanceNumber)
{
    const TOgreName text("Entity12");
    const TOgreName pair(std::string("Entity"), 12);
    EXPECT_EQ(text, pair);
    EXPECT_EQ(text.getIndex(), 1);
    EXPECT_EQ(text.getNumber(), 12);
    EXPECT_EQ(text.toString(), "Entity12");
    EXPECT_STREQ(text.c_str(), "Entity");
    EXPECT_EQ(TOgreName("ENTITY12"), text);
    EXPECT_FALSE(text.equalsIndex(1));
    EXPECT_TRUE(TOgreName("Entity").equalsIndex(1));
}

struct SplitCase
{
    const char* text;
    const char* pooled;
    int number;
};

TEST(NamePool, WhichTextsAreSplit)
{
    const SplitCase cases[] = {
        {"a5", "a5", -1},
        {"123", "123", -1},
        {"ab05", "ab05", -1},
        {"ab0", "ab", 0},
        {"ab5", "ab", 5},
        {"a12", "a12", -1},
        {"xyz2147483647", "xyz", 2147483647},
        // A run too long for the number field stays part of the text.
        {"xyz2147483648", "xyz2147483648", -1},
        {"xyz99999999999999999999", "xyz99999999999999999999", -1},
    };
    for (const SplitCase& c : cases)
    {
        const TOgreName name(c.text);
        EXPECT_STREQ(name.c_str(), c.pooled) << c.text;
        EXPECT_EQ(name.getNumber(), c.number) << c.text;
        EXPECT_EQ(name.toString(), c.text);
        EXPECT_TRUE(name == c.text) << c.text;
    }
}

TEST(NamePool, EmptyTextAndNone)
{
    const TOgreName none;
    EXPECT_TRUE(none.isNone());
    EXPECT_EQ(TOgreName(""), none);
    EXPECT_EQ(TOgreName(std::string(), 5), none); // a number without text is dropped
    EXPECT_EQ(none.toString(), "");
    EXPECT_TRUE(none == std::string());
    EXPECT_TRUE(none == "None");
    EXPECT_EQ(TOgreName(std::string("None"), 3).toString(), "3");
}

TEST(NamePool, FindOnlyDoesNotGrowThePool)
{
    const std::int32_t count = OgreNameGlobalData::getSingleton().getNameCount();
    const TOgreName unknown("NeverInternedBeforeThisTest", Ogre::FNAME_Find);
    EXPECT_TRUE(unknown.isNone());
    EXPECT_EQ(OgreNameGlobalData::getSingleton().getNameCount(), count);
    EXPECT_EQ(TOgreName("default", Ogre::FNAME_Find).getIndex(), 4);
}

TEST(NamePool, ReplaceTakesTheLatestSpelling)
{
    const TOgreName first("SpellingOfAName");
    const TOgreName again("SPELLINGOFANAME", Ogre::FNAME_Replace);
    EXPECT_EQ(first, again);
    EXPECT_STREQ(first.c_str(), "SPELLINGOFANAME");
}

TEST(NamePool, OrderFollowsPoolIndexThenNumber)
{
    const TOgreName zebra("zebraOrderTest");
    const TOgreName apple("appleOrderTest");
    EXPECT_LT(zebra, apple);
    EXPECT_LT(TOgreName("Entity"), TOgreName("Entity0"));
    EXPECT_LT(TOgreName("Entity3"), TOgreName("Entity10"));
    std::map<TOgreName, int> map{{apple, 1}, {zebra, 2}};
    EXPECT_EQ(map.begin()->second, 2);
}

TEST(NamePool, ComparesWithTextWithoutInterning)
{
    const TOgreName name("Entity7");
    EXPECT_TRUE(name == "ENTITY7");
    EXPECT_TRUE(name != "Entity8");
    EXPECT_TRUE(name != "Entity");
    EXPECT_TRUE(TOgreName("Entity") != "Entity7");
    EXPECT_TRUE(TOgreName("Entity") == std::string("entity"));
}

TEST(NamePool, TooLongTextIsRefused)
{
    const std::size_t longest = OgreNameGlobalData::maxTextLength();
    EXPECT_EQ(longest, 65527u) << "the same limit on 64-bit";
    const std::string fits(longest, 'q');
    EXPECT_EQ(TOgreName(fits).toString(), fits);

    const std::int32_t count = OgreNameGlobalData::getSingleton().getNameCount();
    const std::string tooLong(longest + 1, 'r');
    EXPECT_TRUE(TOgreName(tooLong).isNone());
    EXPECT_TRUE(TOgreName(std::string(100000, 's')).isNone());
    EXPECT_EQ(OgreNameGlobalData::getSingleton().getNameCount(), count);
}

TEST(NamePool, IndexWithoutEntryRaises)
{
    TOgreName wild;
    const std::int32_t raw[2] = {0x7FFF0000, 4};
    std::memcpy(&wild, raw, sizeof(raw));
    try
    {
        wild.toString();
        FAIL() << "no exception";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ(e.getSource(), "ArchiveManager::~ArchiveManager");
        const std::string expected =
            "OgreName的索引越界，请检查这个OgreName是否是野数据：Number:4Index:2147418112 AllCount:";
        EXPECT_EQ(e.getDescription().rfind(expected, 0), 0u) << e.getDescription();
    }
    EXPECT_THROW(wild.c_str(), Ogre::ItemIdentityException);
    EXPECT_THROW((void)(wild == "x"), Ogre::ItemIdentityException);
}

TEST(NamePool, ThreadsInterningTogetherGetOneIndexPerName)
{
    const std::int32_t before = OgreNameGlobalData::getSingleton().getNameCount();
    constexpr int NAMES = 2000;
    constexpr int THREADS = 8;
    std::vector<std::vector<std::int32_t>> seen(THREADS, std::vector<std::int32_t>(NAMES));
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
    {
        threads.emplace_back(
            [t, &seen]
            {
                for (int i = 0; i < NAMES; ++i)
                {
                    // Each thread walks the names in its own order and spelling.
                    const int n = (i * 7 + t * 131) % NAMES;
                    std::string text = "concurrentName" + std::to_string(n) + "x";
                    if (t % 2)
                        text[0] = 'C';
                    seen[t][n] = TOgreName(text).getIndex();
                }
            });
    }
    for (auto& thread : threads)
        thread.join();
    std::set<std::int32_t> distinct;
    for (int n = 0; n < NAMES; ++n)
    {
        for (int t = 1; t < THREADS; ++t)
            ASSERT_EQ(seen[t][n], seen[0][n]) << "name " << n;
        distinct.insert(seen[0][n]);
    }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(NAMES));
    EXPECT_EQ(OgreNameGlobalData::getSingleton().getNameCount(), before + NAMES);
}

TEST(NamePool, DumpListsEveryNameInPoolOrder)
{
    EngineTest::ScopedWorkDir dir;
    ASSERT_EQ(mkdir("log", 0755), 0);
    TOgreName quoted("say\"hi\"name");
    OgreNameGlobalData::getSingleton().dumpNames();

    std::ifstream in("log/OgreNames.csv");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_GE(lines.size(), 43u);
    EXPECT_EQ(lines[0], "index,length,name");
    EXPECT_EQ(lines[1], "0,4,\"None\"");
    EXPECT_EQ(lines[2], "1,6,\"Entity\"");
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(OgreNameGlobalData::getSingleton().getNameCount()) + 1);
    EXPECT_EQ(lines[quoted.getIndex() + 1], std::to_string(quoted.getIndex()) + ",11,\"say\"hi\"name\"");
}
} // namespace
