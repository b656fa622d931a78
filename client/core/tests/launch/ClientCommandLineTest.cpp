#include "client/core/launch/ClientCommandLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
struct Captured
{
    Captured() : file(std::tmpfile()) {}
    ~Captured() { std::fclose(file); }
    std::string text()
    {
        std::fflush(file);
        std::rewind(file);
        std::string s;
        char buffer[512];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            s.append(buffer, got);
        return s;
    }
    std::FILE* file;
};
} // namespace

TEST(ClientCommandLine, OptionsAnswerOrRefuse)
{
    struct Case
    {
        std::vector<const char*> args;
        bool run;
        int code;
        const char* out; // in standard output
        const char* err; // in standard error
        const char* data;
    } cases[] = {
        {{}, true, 0, "", "", ""},
        {{"--data", "/srv/client"}, true, 0, "", "", "/srv/client"},
        {{"--help"}, false, 0, "--data DIR", "", ""},
        {{"--version"}, false, 0, "korvellin-client 0.1.0\n", "", ""},
        {{"--bogus"}, false, 2, "", "unknown option --bogus", ""},
        {{"--data"}, false, 2, "", "--data needs a folder", ""},
        {{"--data", "x", "extra"}, false, 2, "", "usage: korvellin-client", ""},
    };
    for (const Case& c : cases)
    {
        std::vector<const char*> argv{"korvellin-client"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        Captured out, err;
        ClientCommandLine line;
        const std::string label = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(line.parse(static_cast<int>(argv.size()), argv.data(), out.file, err.file), c.run) << label;
        EXPECT_EQ(line.exitCode(), c.code) << label;
        const std::string outText = out.text();
        const std::string errText = err.text();
        if (*c.out)
        {
            EXPECT_NE(outText.find(c.out), std::string::npos) << label << ": " << outText;
        }
        else
        {
            EXPECT_EQ(outText, "") << label;
        }
        if (*c.err)
        {
            EXPECT_NE(errText.find(c.err), std::string::npos) << label << ": " << errText;
            EXPECT_NE(errText.find("--data DIR"), std::string::npos) << "the usage follows";
        }
        else
        {
            EXPECT_EQ(errText, "") << label;
        }
        if (c.run)
        {
            EXPECT_EQ(line.dataFolder(), c.data);
        }
    }
}
