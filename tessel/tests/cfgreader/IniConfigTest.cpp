#include "../support/TableTestSupport.h"
#include "tessel/cfgreader/IniConfig.h"

#include <gtest/gtest.h>

using Tessel::IniConfig;

TEST(IniConfigTest, TypedReads)
{
    TempDir dir;
    std::string path = writeFile(dir.path / "a.ini", "[S]\nnum=12abc\nword=abc\nempty=\nhalf=0.25\nneg=-3\n");
    IniConfig ini;
    ASSERT_TRUE(ini.loadFile(path.c_str()));
    struct Case
    {
        const char* key;
        int expected;
    } cases[] = {{"num", 12}, {"word", 0}, {"empty", 77}, {"missing", 77}, {"neg", -3}};
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ini.getInt("S", c.key, 77)) << c.key;
    EXPECT_EQ(-3, ini.getShort("S", "neg", 5));
    EXPECT_DOUBLE_EQ(0.25, ini.getFloat("S", "half", 1.0));
    EXPECT_DOUBLE_EQ(1.0, ini.getFloat("S", "empty", 1.0));
    EXPECT_STREQ("abc", ini.getString("S", "word", "d").c_str());
    EXPECT_STREQ("d", ini.getString("T", "word", "d").c_str());
    EXPECT_STREQ("", ini.getString("T", "word", nullptr).c_str());
}

TEST(IniConfigTest, NamesIgnoreCaseButNotDoubleByteCharacters)
{
    TempDir dir;
    // GBK: two characters whose second bytes are 'A' and 'a'.
    std::string path = writeFile(dir.path / "b.ini", "[Log]\nHasLogFile = 1\n[\x81\x41]\nk=1\n[\x81\x61]\nk=2\n");
    IniConfig ini;
    ASSERT_TRUE(ini.loadFile(path.c_str()));
    EXPECT_EQ(1, ini.getInt("log", "HASLOGFILE", 0));
    EXPECT_TRUE(ini.setInt("LOG", "haslogfile", 0));
    EXPECT_EQ(0, ini.getInt("Log", "HasLogFile", 1)) << "keys differing only in case are one key";
    EXPECT_EQ(1, ini.getInt("\x81\x41", "k", 0));
    EXPECT_EQ(2, ini.getInt("\x81\x61", "k", 0));
}

TEST(IniConfigTest, WritesAndSaves)
{
    TempDir dir;
    std::string path = writeFile(dir.path / "c.ini", "[UI]\nWnd=1\n");
    IniConfig ini;
    ASSERT_TRUE(ini.loadFile(path.c_str()));
    EXPECT_TRUE(ini.setFloat("UI", "Scale", 0.5f));
    EXPECT_STREQ("0.500000", ini.getString("UI", "Scale", "").c_str());
    EXPECT_TRUE(ini.setShort("Sound", "Vol", -80));
    EXPECT_TRUE(ini.setString("华东电信一区", "ip", "127.0.0.1", "; server"));
    ASSERT_TRUE(ini.save());
    std::string text = readAll(path);
    EXPECT_NE(std::string::npos, text.find("Scale = 0.500000"));
    EXPECT_NE(std::string::npos, text.find("[华东电信一区]"));

    IniConfig back;
    ASSERT_TRUE(back.loadFile(path.c_str()));
    EXPECT_EQ(-80, back.getInt("Sound", "Vol", 0));
    EXPECT_STREQ("127.0.0.1", back.getString("华东电信一区", "ip", "").c_str());
    back.reset();
    EXPECT_STREQ("", back.getPath());
    EXPECT_FALSE(back.save());
    EXPECT_EQ(0, back.getInt("Sound", "Vol", 0));
}

TEST(IniConfigTest, LoadChoosesResourceLocationOrPlainFile)
{
    TempDir dir;
    std::string plain = writeFile(dir.path / "plain.ini", "[A]\nv=1\n");
    IniConfig fromDisk;
    ASSERT_TRUE(fromDisk.load(plain.c_str())) << "no engine resource locations: the plain file";
    EXPECT_FALSE(fromDisk.isFromGroup());
    EXPECT_EQ(1, fromDisk.getInt("A", "v", 0));

    MemoryResourceGroups groups;
    std::string packed = (dir.path / "packed.ini").string();
    groups.files[packed] = "[A]\nv=2\n";
    IniConfig viaGroup;
    ASSERT_TRUE(viaGroup.load(packed.c_str()));
    EXPECT_TRUE(viaGroup.isFromGroup());
    EXPECT_EQ(2, viaGroup.getInt("A", "v", 0));
    EXPECT_TRUE(viaGroup.setInt("A", "v", 3));
    EXPECT_FALSE(viaGroup.save()) << "a file from a resource group is not written";
    EXPECT_FALSE(std::filesystem::exists(packed));

    IniConfig stillPlain;
    ASSERT_TRUE(stillPlain.load(plain.c_str())) << "a path the locations do not know is read from disk";
    EXPECT_FALSE(stillPlain.isFromGroup());
    EXPECT_EQ(1, groups.opened);

    IniConfig missing;
    EXPECT_FALSE(missing.load((dir.path / "none.ini").string().c_str()));
    EXPECT_FALSE(missing.load((dir.path / "none.ini").string().c_str(), "Config"));
}
