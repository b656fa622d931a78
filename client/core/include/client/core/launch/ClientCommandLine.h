#pragma once
#include <cstdio>
#include <string>

// The client program's options: "--data DIR" runs in another client folder, "--help"
// and "--version" answer and end; anything else is refused with the usage.
class ClientCommandLine
{
public:
    static const char* const Version;

    // False when the program is to end at once with exitCode() (0 after --help or
    // --version, 2 for a wrong command line, whose usage goes to err).
    bool parse(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

    int exitCode() const { return m_exitCode; }
    // The folder of the last "--data", or empty for the working directory.
    const std::string& dataFolder() const { return m_dataFolder; }

    static void printUsage(std::FILE* to);

private:
    int m_exitCode = 0;
    std::string m_dataFolder;
};
