#include "platform/process/NamedLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using Platform::NamedLock;

namespace
{
struct Runtime
{
    Runtime()
    {
        path = std::filesystem::temp_directory_path() / ("korv-lock-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        previous = old ? old : "";
        ::setenv("XDG_RUNTIME_DIR", path.c_str(), 1);
    }
    ~Runtime()
    {
        if (previous.empty())
            ::unsetenv("XDG_RUNTIME_DIR");
        else
            ::setenv("XDG_RUNTIME_DIR", previous.c_str(), 1);
        std::filesystem::remove_all(path);
    }
    std::filesystem::path path;
    std::string previous;
};
} // namespace

TEST(NamedLock, OneHolderAtATime)
{
    Runtime runtime;
    EXPECT_EQ(NamedLock::runtimeDir(), runtime.path.string());
    NamedLock first, second;
    EXPECT_EQ(first.acquire("slot"), NamedLock::Acquired);
    EXPECT_TRUE(first.isHeld());
    EXPECT_EQ(second.acquire("slot"), NamedLock::AlreadyHeld);
    EXPECT_FALSE(second.isHeld());
    EXPECT_EQ(second.acquire("other"), NamedLock::Acquired);
    first.close();
    EXPECT_EQ(second.acquire("slot"), NamedLock::Acquired);
    EXPECT_TRUE(std::filesystem::exists(runtime.path / "slot"));
}

TEST(NamedLock, RefusesLinksAndMissingFolders)
{
    Runtime runtime;
    std::filesystem::create_symlink(runtime.path / "elsewhere", runtime.path / "link");
    NamedLock lock;
    EXPECT_EQ(lock.acquire("link"), NamedLock::Failed);
    EXPECT_FALSE(std::filesystem::exists(runtime.path / "elsewhere"));
    EXPECT_EQ(lock.acquire(""), NamedLock::Failed);
    ::setenv("XDG_RUNTIME_DIR", (runtime.path / "missing").c_str(), 1);
    EXPECT_EQ(lock.acquire("slot"), NamedLock::Failed);
}

// Without a runtime folder the locks live in a folder of the user's own, never in /tmp itself.
TEST(NamedLock, FallbackFolderBelongsToTheUserAlone)
{
    Runtime runtime; // restores the variable afterwards
    ::unsetenv("XDG_RUNTIME_DIR");
    const std::string dir = NamedLock::runtimeDir();
    EXPECT_EQ(dir, "/tmp/korvellin-" + std::to_string(::getuid()));
    struct stat st;
    ASSERT_EQ(::lstat(dir.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, ::getuid());
    EXPECT_EQ(st.st_mode & 077, 0u) << "owner-only";
    NamedLock lock;
    const std::string name = "fallback-" + std::to_string(::getpid());
    ASSERT_EQ(lock.acquire(name.c_str()), NamedLock::Acquired);
    EXPECT_TRUE(std::filesystem::exists(dir + "/" + name));
    EXPECT_FALSE(std::filesystem::exists("/tmp/" + name));
    lock.close();
    std::filesystem::remove(dir + "/" + name);

    // A folder of that name that others may enter is not used.
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    EXPECT_EQ(NamedLock::runtimeDir(), "");
    EXPECT_EQ(lock.acquire(name.c_str()), NamedLock::Failed);
    ASSERT_EQ(::chmod(dir.c_str(), 0700), 0);
}
