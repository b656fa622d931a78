#include "../support/TableTestSupport.h"
#include "tessel/filestream/CFileStream.h"

#include <gtest/gtest.h>

using Tessel::CFileStream;
using Tessel::CStream;

TEST(CStreamTest, BaseReportsFailureEverywhere)
{
    CStream s("x");
    char buf[4];
    EXPECT_FALSE(s.open("rb"));
    EXPECT_FALSE(s.read(buf, 4));
    EXPECT_EQ(0, s.gets(buf, 4));
    EXPECT_EQ(0, s.length());
    EXPECT_FALSE(s.exists());
    EXPECT_TRUE(s.setPath("y"));
    EXPECT_STREQ("y", *s.getPath());
}

TEST(CFileStreamTest, ReadsWritesAndLines)
{
    TempDir dir;
    std::string path = (dir.path / "f.txt").string();
    CFileStream out(path.c_str());
    ASSERT_TRUE(out.open("wb"));
    EXPECT_FALSE(out.open("wb")) << "already open";
    EXPECT_TRUE(out.puts("line one\n"));
    EXPECT_TRUE(out.write("tail", 4));
    EXPECT_TRUE(out.write(nullptr, 3));
    EXPECT_TRUE(out.close());
    EXPECT_TRUE(out.close()) << "closing a closed stream";

    CFileStream in(path.c_str());
    EXPECT_EQ(13, in.length()) << "length of a closed stream is the file's size";
    ASSERT_TRUE(in.open("rb"));
    char line[64];
    EXPECT_EQ(9, in.gets(line, sizeof(line)));
    EXPECT_STREQ("line one\n", line);
    EXPECT_EQ(9, in.tell());
    char rest[100];
    EXPECT_TRUE(in.read(rest, 100)) << "the end reached during the read still counts as success";
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(0, in.gets(line, sizeof(line)));
    EXPECT_TRUE(in.rewind());
    EXPECT_EQ(0, in.tell());
    EXPECT_TRUE(in.seekEnd());
    EXPECT_EQ(13, in.tell());
}

TEST(CFileStreamTest, LengthAndExistsOfMissingFile)
{
    TempDir dir;
    std::string path = (dir.path / "none").string();
    CFileStream s(path.c_str());
    EXPECT_EQ(0, s.length());
    EXPECT_FALSE(s.exists());
    EXPECT_TRUE(s.eof());
    CFileStream noPath;
    EXPECT_EQ(0, noPath.length());
}

TEST(CFileStreamTest, BackslashPathsReachTheFile)
{
    TempDir dir;
    writeFile(dir.path / "sub" / "a.txt", "abc");
    std::string path = dir.path.string() + "\\sub\\a.txt";
    CFileStream s(path.c_str());
    EXPECT_TRUE(s.exists());
    EXPECT_EQ(3, s.length());
}

TEST(CFileStreamTest, RenameKeepsPositionAndReopensForReading)
{
    TempDir dir;
    std::string from = writeFile(dir.path / "a.bin", "0123456789");
    std::string to = (dir.path / "b.bin").string();
    CFileStream s(from.c_str());
    ASSERT_TRUE(s.open("r+b"));
    ASSERT_TRUE(s.seek(4, CStream::Begin));
    ASSERT_TRUE(s.rename(to.c_str()));
    EXPECT_STREQ(to.c_str(), *s.getPath());
    EXPECT_TRUE(s.isOpen());
    EXPECT_EQ(4, s.tell());
    EXPECT_FALSE(s.write("x", 1)) << "reopened read-only";
    EXPECT_FALSE(std::filesystem::exists(from));
}

TEST(CFileStreamTest, CopyToCopiesAndRestores)
{
    TempDir dir;
    std::string empty = writeFile(dir.path / "empty", "");
    std::string emptyCopy = (dir.path / "empty2").string();
    CFileStream e(empty.c_str());
    EXPECT_TRUE(e.copyTo(emptyCopy.c_str()));
    EXPECT_TRUE(std::filesystem::exists(emptyCopy));
    EXPECT_EQ(0u, std::filesystem::file_size(emptyCopy));
    EXPECT_FALSE(e.isOpen()) << "a stream copyTo opened is closed again";

    std::string full = writeFile(dir.path / "full", "payload");
    std::string copy = (dir.path / "copy").string();
    CFileStream f(full.c_str());
    ASSERT_TRUE(f.open("rb"));
    ASSERT_TRUE(f.seek(3, CStream::Begin));
    EXPECT_TRUE(f.copyTo(copy.c_str()));
    EXPECT_EQ("payload", readAll(copy));
    EXPECT_EQ(3, f.tell());
}

TEST(CFileStreamTest, TruncateAndRemove)
{
    TempDir dir;
    std::string path = writeFile(dir.path / "t", "0123456789");
    CFileStream s(path.c_str());
    ASSERT_TRUE(s.open("r+b"));
    EXPECT_TRUE(s.truncate(4));
    EXPECT_EQ(4, s.length());
    EXPECT_TRUE(s.remove());
    EXPECT_FALSE(s.isOpen());
    EXPECT_FALSE(std::filesystem::exists(path));
}
