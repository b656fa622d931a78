#include "client/core/launch/ClientCommandLine.h"

#include <cstring>

const char* const ClientCommandLine::Version = "0.1.0";

void ClientCommandLine::printUsage(std::FILE* to)
{
    std::fprintf(to, "usage: korvellin-client [--data DIR]\n"
                     "  --data DIR   run in the client folder DIR (holds GameCfg.ini, config/, GameConfig/,\n"
                     "               LuaScript/); default: the working directory\n"
                     "  --help       show this text\n"
                     "  --version    show the client's version\n");
}

bool ClientCommandLine::parse(int argc, const char* const* argv, std::FILE* out, std::FILE* err)
{
    m_exitCode = 0;
    m_dataFolder.clear();
    for (int i = 1; i < argc; ++i)
    {
        const char* option = argv[i];
        if (std::strcmp(option, "--help") == 0)
        {
            printUsage(out);
            return false;
        }
        if (std::strcmp(option, "--version") == 0)
        {
            std::fprintf(out, "korvellin-client %s\n", Version);
            return false;
        }
        if (std::strcmp(option, "--data") == 0 && i + 1 < argc)
        {
            m_dataFolder = argv[++i];
            continue;
        }
        if (std::strcmp(option, "--data") == 0)
            std::fprintf(err, "korvellin-client: --data needs a folder\n");
        else
            std::fprintf(err, "korvellin-client: unknown option %s\n", option);
        printUsage(err);
        m_exitCode = 2;
        return false;
    }
    return true;
}
