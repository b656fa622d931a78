#include "platform/process/NamedLock.h"

#include <gtest/gtest.h>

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
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(NamedLock::runtimeDir(), "/tmp");
}
