// korv-launcher: hands over to the client and starts it, as the real launcher does.
#include "launcher/Launcher.h"
#include "tessel/string/StringUtil.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
void usage()
{
    std::fprintf(stderr,
                 "usage: korv-launcher [options] -- CLIENT [ARGS...]\n"
                 "  --dir DIR        client folder (holds config/; the client runs there), default .\n"
                 "  --ip ADDRESS     server address, default 127.0.0.1\n"
                 "  --port N         server port, default 8666\n"
                 "  --server NAME    server (area) name\n"
                 "  --login1 TEXT    first log-in field\n"
                 "  --login2 TEXT    second log-in field\n"
                 "  --mapping NAME   name of the shared block, default Falmore\n");
}

bool parsePort(const char* text, std::int32_t& port)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!*text || *end || value < 0 || value > 65535)
        return false;
    port = static_cast<std::int32_t>(value);
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    LaunchRequest request;
    int i = 1;
    for (; i < argc; ++i)
    {
        const std::string option = argv[i];
        if (option == "--")
        {
            ++i;
            break;
        }
        if (i + 1 >= argc)
        {
            usage();
            return 2;
        }
        const char* value = argv[++i];
        if (option == "--dir")
            request.clientDir = value;
        else if (option == "--ip")
            request.address = value;
        else if (option == "--port")
        {
            if (!parsePort(value, request.port))
            {
                std::fprintf(stderr, "korv-launcher: bad port %s\n", value);
                return 2;
            }
        }
        else if (option == "--server")
        {
            // Command lines are UTF-8 here; the client reads GBK.
            bool ok = false;
            request.serverName = Tessel::StringUtil::utf8ToGbk(value, &ok);
            if (!ok)
            {
                std::fprintf(stderr, "korv-launcher: server name is not UTF-8 text\n");
                return 2;
            }
        }
        else if (option == "--login1")
            request.loginField1 = value;
        else if (option == "--login2")
            request.loginField2 = value;
        else if (option == "--mapping")
            request.mappingName = value;
        else
        {
            usage();
            return 2;
        }
    }
    for (; i < argc; ++i)
        request.clientArgs.push_back(argv[i]);
    if (request.clientArgs.empty())
    {
        usage();
        return 2;
    }

    Launcher launcher;
    if (!launcher.writeHandOver(request))
    {
        std::fprintf(stderr, "korv-launcher: %s\n", launcher.error().c_str());
        launcher.removeHandOver();
        return 1;
    }
    const int status = launcher.runClient(request);
    if (!launcher.error().empty())
        std::fprintf(stderr, "korv-launcher: %s\n", launcher.error().c_str());
    launcher.removeHandOver();
    if (!launcher.restoreLaunchSetting())
        std::fprintf(stderr, "korv-launcher: %s\n", launcher.error().c_str());
    return status < 0 ? 1 : status;
}
