#include "platform/sharedmem/SharedMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using Platform::SharedMemory;

namespace
{
// A name of this process only, so parallel test runs never meet.
std::string uniqueName(const char* tag)
{
    return std::string("korv-test-") + tag + "-" + std::to_string(::getpid());
}
} // namespace

TEST(SharedMemory, CreatorAndOpenerSeeTheSameBytes)
{
    const std::string name = uniqueName("shared");
    SharedMemory writer;
    ASSERT_TRUE(writer.create(name.c_str(), 4761));
    EXPECT_EQ(writer.size(), 4761u);
    auto* w = static_cast<unsigned char*>(writer.map());
    ASSERT_NE(w, nullptr);
    std::memcpy(w + 4700, "hand-over", 9);

    SharedMemory reader;
    ASSERT_TRUE(reader.open(name.c_str()));
    auto* r = static_cast<unsigned char*>(reader.map());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(reader.viewSize(), 4761u);
    EXPECT_EQ(std::memcmp(r + 4700, "hand-over", 9), 0);
    r[0] = 0xFF;
    EXPECT_EQ(w[0], 0xFF);

    // Only the owner may read the block: it carries log-in material.
    struct stat st;
    ASSERT_EQ(::stat(("/dev/shm/" + name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    reader.close();
    writer.close();
    EXPECT_TRUE(SharedMemory::remove(name.c_str()));
    EXPECT_FALSE(reader.open(name.c_str()));
}

TEST(SharedMemory, RefusesMissingObjectsAndBadNames)
{
    SharedMemory m;
    EXPECT_FALSE(m.open(uniqueName("absent").c_str()));
    EXPECT_FALSE(m.isOpen());
    EXPECT_EQ(m.map(), nullptr);
    EXPECT_EQ(m.size(), 0u);
    EXPECT_FALSE(m.create("a/b", 16));
    EXPECT_FALSE(m.create("", 16));
    EXPECT_FALSE(m.create(nullptr, 16));
    EXPECT_FALSE(m.create(uniqueName("empty").c_str(), 0));
    EXPECT_FALSE(SharedMemory::remove(uniqueName("absent").c_str()));
}
