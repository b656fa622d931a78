#include "platform/module/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

using Platform::SharedLibrary;

TEST(SharedLibrary, ProgramDirIsTheFolderOfThisExecutable)
{
    char exe[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    ASSERT_GT(n, 0);
    const std::string path(exe, static_cast<std::size_t>(n));
    EXPECT_EQ(SharedLibrary::programDir() + "/", path.substr(0, path.rfind('/') + 1));
}

TEST(SharedLibrary, LoadsByPathOnlyAndFindsSymbols)
{
    SharedLibrary lib;
    // A bare name would go through the search path: refused.
    EXPECT_FALSE(lib.load("libm.so.6"));
    EXPECT_FALSE(lib.load("/nonexistent/folder/libNothing.so"));
    EXPECT_FALSE(SharedLibrary::lastError().empty());
    EXPECT_EQ(lib.symbol("cos"), nullptr);

    Dl_info info{};
    double (*cosine)(double) = &std::cos;
    ASSERT_NE(::dladdr(reinterpret_cast<void*>(cosine), &info), 0);
    ASSERT_NE(info.dli_fname, nullptr);
    ASSERT_TRUE(lib.load(info.dli_fname)) << info.dli_fname;
    EXPECT_NE(lib.symbol("cos"), nullptr);
    EXPECT_EQ(lib.symbol("no_such_symbol_here"), nullptr);
    lib.unload();
    EXPECT_FALSE(lib.isLoaded());
}
